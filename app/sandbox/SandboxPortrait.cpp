/*
 * Paints a face by computing each pixel on its own. Portrait gives Shade the pixel's offset from
 * the centre; Shade measures distances to simple shapes and blends the colours by Coverage, which
 * softens each edge over one pixel.
 */
#include "app/sandbox/SandboxPortrait.h"

#include <algorithm>
#include <cmath>

#include "app/theme/Theme.h"

namespace sandbox {
namespace {

using namespace engine;

constexpr int kSize = 128;
constexpr std::uint32_t kColors[] = {0xffb52e, 0xff6b6b, 0x4dabf7, 0x69db7c, 0xf783ac, 0xb197fc, 0x38d9a9,
                                     0xff922b, 0x66d9e8, 0xe599f7, 0xc0eb75, 0x91a7ff, 0xffa8a8};

// How much of a pixel a shape covers, from the distance to its edge, which is negative inside.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// From the centre, y down.
Color Shade(float x, float y, int person) {
  // There are 13 colours, so person 13 has the colour of person 0.
  const Color skin = Color::Hex(kColors[person % std::size(kColors)]);
  Color color = Lerp(Lerp(skin, Color::White(), 0.35f), skin, y / kSize + 0.5f);

  // Taking x without its sign draws both eyes at once, and squeezing y makes them taller than
  // wide.
  const float eyes = std::hypot(std::abs(x) - 19, (y + 13) * 0.72f) - 6.5f;
  const float width = 22 + 4 * (person % 3);
  const float jaw = std::hypot(x, y - 6) - width;
  // The maximum cuts away all above y = 14. Odd numbers get a filled mouth, even ones a curved
  // line: person 1 has a filled one of radius 26.
  const float mouth = std::max(person % 2 ? jaw : std::abs(jaw) - 3.5f, 14 - y);
  color = Lerp(color, theme::kInk, Coverage(std::min(eyes, mouth)));

  const float radius = std::hypot(x, y);
  // Gold shows from radius 57 to 63, and beyond that the pixel is transparent.
  return Lerp(theme::kGold, color, Coverage(radius - 57)).WithAlpha(Coverage(radius - 63));
}

}  // namespace

Bitmap Portrait(int person) {
  Bitmap bitmap{kSize, kSize};
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      // The half samples pixel centres, so columns run evenly from -63.5 to 63.5.
      const Color color = Shade(column + 0.5f - kSize / 2, row + 0.5f - kSize / 2, person);
      for (float channel : {color.r, color.g, color.b, color.a}) {
        bitmap.pixels.push_back(static_cast<std::uint8_t>(channel * 255));
      }
    }
  }
  return bitmap;
}

}  // namespace sandbox
