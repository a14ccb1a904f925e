/*
 * Turns picture files into RGBA bitmaps and bitmaps into PNG bytes, all in memory. Decode first
 * reads the size that the file's own header claims, and SDL_image is given only files within both
 * limits. Surfaces free themselves on every return path.
 */
#include "platform/device/SdlImageCodec.h"

#include <SDL_image.h>

#include "platform/device/Owned.h"

namespace device {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::uint64_t kMostPixels = 4096 * 4096;
// Keeps the size within the int that SDL_RWFromConstMem takes.
constexpr std::size_t kMostBytes = 128 << 20;

// Reading past the end gives 0, which ends the JPEG walk and refuses a cut-off header; the bytes
// 01 02 read as 258.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint64_t value = 0;
  if (at + length > bytes.size()) return 0;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

// How many pixels a PNG or JPEG file says it has, before anything is allocated for them; 0 for other bytes.
std::uint64_t ClaimedPixels(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
    // The signature takes 8 bytes and the chunk length 4, so IHDR sits at 12, the width at 16 and
    // the height at 20.
    return bytes.find("IHDR") == 12 ? BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4) : 0;
  }
  if (!bytes.starts_with("\xff\xd8")) return 0;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
    const std::uint64_t marker = BigEndian(bytes, at + 1, 1);
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
    if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) return 0;
    // A segment's length counts its own two bytes but not the marker's: from 2, with a length of
    // 16, the next marker is at 20. A repeated 0xff is padding and is skipped singly.
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return 0;
}

}  // namespace

std::optional<engine::Bitmap> SdlImageCodec::Decode(std::string_view bytes) {
  const std::uint64_t claimed = ClaimedPixels(bytes);
  if (claimed == 0 || claimed > kMostPixels || bytes.size() > kMostBytes) return std::nullopt;
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!surface) return std::nullopt;

  engine::Bitmap bitmap{surface->w, surface->h};
  for (int y = 0; y < surface->h; ++y) {
    // Rows are copied one at a time because pitch may exceed 4 * w.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + 4 * surface->w);
  }
  return bitmap;
}

std::string SdlImageCodec::EncodePng(const engine::Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return "";
  if (bitmap.pixels.size() < std::size_t{4} * bitmap.width * bitmap.height) return "";
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                           bitmap.width, bitmap.height, 32, 4 * bitmap.width,
                                                           SDL_PIXELFORMAT_RGBA32));
  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // The 0 keeps SDL from closing the sink, which lives on the stack and has no close function.
  return surface && IMG_SavePNG_RW(surface.get(), &sink, 0) == 0 ? png : "";
}

}  // namespace device
