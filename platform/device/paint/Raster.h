// The pixels of one sprite at one size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace device {

// 0xAARRGGBB, with the colour already multiplied by the alpha, so that filtering leaves no fringes.
using Pixel = std::uint32_t;

Pixel Premultiplied(const engine::Color& color);

// Whole pixels, y down; the right and bottom edges are outside.
struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  Area Intersection(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  Area Union(const Area& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool operator==(const Area&) const = default;
};

// Pixels that someone else owns.
struct PixelView {
  Pixel* pixels;
  int width;
  int height;
  int stride;  // In pixels.

  Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

struct Picture {
  Picture() = default;
  Picture(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}
  // From rows of red, green, blue and straight alpha bytes, `pitch` bytes apart.
  static Picture FromRgba(const void* bytes, int width, int height, int pitch);

  Pixel* Row(int y) { return pixels.data() + std::size_t(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + std::size_t(y) * width; }
  PixelView View() { return {pixels.data(), width, height, width}; }
  Picture Resized(int newWidth, int newHeight) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// A picture made ready for drawing: cut down to what shows, then given a clear rim one pixel wide, which lets
// a filter run off the edge smoothly.
struct Raster {
  // What a row holds: clear outside [begin, end), and opaque within [opaqueBegin, opaqueEnd).
  struct Span {
    int begin = 0;
    int opaqueBegin = 0;
    int opaqueEnd = 0;
    int end = 0;
  };

  Raster() = default;
  // The source's top left corner lies at (sourceLeft, sourceTop) of the sprite's rectangle.
  explicit Raster(const Picture& source, int sourceLeft = 0, int sourceTop = 0);

  bool IsEmpty() const { return spans.empty(); }
  std::size_t Bytes() const { return picture.pixels.size() * sizeof(Pixel) + spans.size() * sizeof(Span); }

  Picture picture;
  std::vector<Span> spans;
  int left = 0;  // Of the picture, from the top left corner of the sprite's rectangle.
  int top = 0;
};

}  // namespace device
