#include "platform/device/paint/Fonts.h"

#include <SDL_ttf.h>

#include <cmath>

#include "platform/device/DeviceError.h"
#include "platform/device/Owned.h"
#include "platform/device/paint/MemoryCanvas.h"
#include "platform/engine/Text.h"

namespace device {
namespace {

// Widths are measured at one size and scaled, so that a layout is the same in every window.
constexpr int kMeasuringEm = 1000;
// The library takes whole points only; at this resolution a point is an eighth of a pixel.
constexpr int kDpi = 9;
constexpr float kPointsPerPixel = 72.f / kDpi;
// More than any line that can be read, and few enough for the library's 26.6 arithmetic.
constexpr std::size_t kMostCharacters = 2000;
constexpr float kMostPixels = 8192;

struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

}  // namespace

struct Fonts::Face {
  Face(const engine::Folder& assets, const char* path) : bytes(assets.Read(path).value_or("")) {
    measuring = Open();
    if (!measuring) {
      throw DeviceError(fmt::format("The font {}/{} can't be read. Run ./run.sh to build the assets again.",
                                    assets.Location(), path));
    }
    TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
    int top = 0;
    TTF_GlyphMetrics32(measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight = static_cast<float>(top) / kMeasuringEm;
  }

  Owned<TTF_Font, TTF_CloseFont> Open() const {
    if (bytes.empty()) return nullptr;
    return {TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringEm),
            {}};
  }

  TTF_Font* Sized(float em) {
    if (!drawing) {
      drawing = Open();
      // Snaps strokes to rows of pixels but leaves the letters where they were measured.
      TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    const int wanted = static_cast<int>(std::lround(em * kPointsPerPixel));
    if (wanted != points) TTF_SetFontSizeDPI(drawing.get(), points = wanted, kDpi, kDpi);
    return drawing.get();
  }

  Library library;
  std::string bytes;
  Owned<TTF_Font, TTF_CloseFont> measuring;
  Owned<TTF_Font, TTF_CloseFont> drawing;
  int points = 0;
  float capHeight = 0;  // In ems.
};

Fonts::Fonts(const engine::Folder& assets)
    : faces_{std::make_unique<Face>(assets, "fonts/body.ttf"),
             std::make_unique<Face>(assets, "fonts/title.otf")} {}

Fonts::~Fonts() = default;

float Fonts::Width(engine::Font font, std::string_view text) {
  if (text.size() > kMostCharacters) {
    std::size_t half = text.size() / 2;
    for (int i = 0; i < 3 && (text[half] & 0xc0) == 0x80; ++i) ++half;
    return Width(font, text.substr(0, half)) + Width(font, text.substr(half));
  }
  int width = 0;
  TTF_SizeUTF8(FaceOf(font).measuring.get(), std::string(text).c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringEm;
}

Raster Fonts::Rasterise(const engine::TextLine& line, const RasterSize& size) {
  const float em = std::min(line.size * size.scale, kMostPixels / 4);
  if (!(em >= 1)) return {};
  std::u32string characters = engine::DecodeUtf8(line.text).substr(0, kMostCharacters);
  while (Width(line.font, engine::EncodeUtf8(characters)) * em > kMostPixels) {
    characters.resize(characters.size() / 2);
  }
  const std::string text = engine::EncodeUtf8(characters);
  Face& face = FaceOf(line.font);
  TTF_Font* font = face.Sized(em);
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  if (!surface) return {};

  // The library lowers the line to make room for a letter that is taller than the font's ascent.
  int baseline = TTF_FontAscent(font);
  for (const char32_t character : characters) {
    int top = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &top, nullptr);
    baseline = std::max(baseline, top);
  }
  const float share = line.align == engine::Align::Left ? 0 : line.align == engine::Align::Right ? 1 : 0.5f;
  const int left = static_cast<int>(std::lround((size.width - Width(line.font, text) * em) * share));
  const int top =
      static_cast<int>(std::lround((size.height + std::round(face.capHeight * em)) / 2)) - baseline;

  // White reads the same in either order of the colour bytes.
  const Picture letters = Picture::FromRgba(surface->pixels, surface->w, surface->h, surface->pitch);
  if (!(line.shadow > 0)) return Raster(letters, left, top);

  const auto plain = std::make_shared<const Raster>(letters);
  const int drop = static_cast<int>(std::clamp(std::round(line.shadow * size.scale), 1.f, em));
  Picture shadowed(letters.width, letters.height + drop);
  MemoryCanvas canvas(shadowed.View());
  canvas.Copy(plain, plain->left, plain->top + drop, {kShadowColor, 0, canvas.Bounds()});
  canvas.Copy(plain, plain->left, plain->top, {.clip = canvas.Bounds()});
  return Raster(shadowed, left, top);
}

}  // namespace device
