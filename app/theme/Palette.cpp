/*
 * Turns a hue into gradient boxes and the text colours that go with them. Face and RingedFace
 * start from FlatFace's gradient and add an edge and a shadow, so a change to the table reaches
 * all three. FaceText colours its label through ColorForFace.
 */
#include "app/theme/Palette.h"

namespace theme {
namespace {

struct Gradient {
  std::uint32_t top;
  std::uint32_t bottom;
};

// In the order of Hue.
constexpr Gradient kGradients[] = {
    {0x5b46b9, 0x2f2074},  // Violet
    {0x5ddd6a, 0x138a35},  // Green
    {0xffe488, 0xe39a17},  // Gold
    {0xff3b3b, 0xb00010},  // Red
    {0x2440f0, 0x0a109a},  // Blue
    {0x19c2c9, 0x0a5f86},  // Teal
    {0xa067ff, 0x4c1fb0},  // Purple
    {0xffa43a, 0xc8410f},  // Orange
    {0xf04fb0, 0x86156f},  // Pink
};

}  // namespace

Box FlatFace(Hue hue, float radius) {
  const Gradient& gradient = kGradients[static_cast<int>(hue)];
  return {.top = Color::Hex(gradient.top), .bottom = Color::Hex(gradient.bottom), .radius = radius};
}

Box Face(Hue hue, float radius) {
  Box box = FlatFace(hue, radius);
  box.border = Lerp(Lerp(box.top, box.bottom, 0.35f), Color::White(), 0.28f);
  box.borderWidth = 1.5f;
  box.gloss = 0.14f;
  box.shadow = 3;
  return box;
}

Box RingedFace(Hue hue, float ringWidth) {
  Box box = FlatFace(hue, kRound);
  box.border = Color::White();
  box.borderWidth = ringWidth;
  box.shadow = 2;
  return box;
}

Label& FaceText(Object& face, std::string name, std::string text, float size, const Where& where, Hue hue) {
  Label& label = Text(face, std::move(name), std::move(text), size, where);
  ColorForFace(label, hue);
  return label;
}

void ColorForFace(Label& label, Hue hue) {
  const bool bright = hue == Hue::Gold;
  label.color = bright ? kInk : Color::White();
  // Needs the label's size to be set first: 34 gives a shadow of about 2.3, and sizes under 15 are
  // held at 1.
  label.style.shadow = bright ? 0 : std::max(1.f, label.style.size / 15);
}

float ControlTextSize(const Where& where) {
  const Placement& placement = where.landscape;
  const bool stretches = placement.anchorMin.y != placement.anchorMax.y;
  // On a stretched placement size.y is a difference from the parent's height, not a height, hence
  // the fixed 24. Otherwise 56 gives 25.2, and 68 gives 30.6, held at 26.
  return stretches ? 24 : std::clamp(placement.size.y * 0.45f, 18.f, 26.f);
}

}  // namespace theme
