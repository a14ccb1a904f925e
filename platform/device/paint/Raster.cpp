/*
 * Converts pixels to premultiplied form, resizes pictures, and trims them into rasters that record
 * what each row holds. Canvases skip what lies outside a row's span and may copy its opaque run
 * unblended, so spans must match the pixels exactly.
 */
#include "platform/device/paint/Raster.h"

#include <cmath>

namespace device {
namespace {

Raster::Span SpanOf(const Pixel* row, int width) {
  Raster::Span span{0, 0, 0, width};
  while (span.end > 0 && row[span.end - 1] == 0) --span.end;
  while (span.begin < span.end && row[span.begin] == 0) ++span.begin;
  // Empty at first, but within the span, so a row with nothing opaque still has its ends in order.
  span.opaqueBegin = span.opaqueEnd = span.begin;
  for (int x = span.begin; x < span.end; ++x) {
    const int start = x;
    while (x < span.end && row[x] >= 0xff000000) ++x;
    // Keeps the longest run, and the first among equals. Alphas 0, 128, 255, 255, 0 give a span of
    // [1, 4) with [2, 4) opaque.
    if (x - start > span.opaqueEnd - span.opaqueBegin) {
      span.opaqueBegin = start;
      span.opaqueEnd = x;
    }
  }
  return span;
}

// Gives the rows a new length with a tent filter and turns them into columns, so two passes resize a picture.
Picture ResizeAndTranspose(const Picture& source, int length) {
  Picture result(source.height, length);
  const float step = static_cast<float>(source.width) / length;
  // Shrinking widens the tent so that no source pixel is skipped: 100 to 25 gives a reach of 4.
  // Enlarging keeps it at 1, which is linear interpolation.
  const float reach = std::max(step, 1.f);
  for (int x = 0; x < length; ++x) {
    const float center = (x + 0.5f) * step - 0.5f;
    const int first = std::max(0, static_cast<int>(std::ceil(center - reach)));
    const int last = std::min(source.width - 1, static_cast<int>(center + reach));
    for (int y = 0; y < source.height; ++y) {
      float sums[4] = {};
      float total = 0;
      for (int i = first; i <= last; ++i) {
        const float weight = std::max(0.f, 1 - std::abs(i - center) / reach);
        for (int c = 0; c < 4; ++c) sums[c] += weight * (source.Row(y)[i] >> 8 * c & 255);
        total += weight;
      }
      // The picture's edge cuts the tent off, so the sum is divided by the weights really used.
      // For the first pixel of 100 to 25 they add up to 3.5, not 4.
      for (int c = 0; c < 4; ++c) result.Row(x)[y] |= static_cast<Pixel>(sums[c] / total + 0.5f) << 8 * c;
    }
  }
  return result;
}

}  // namespace

Pixel Premultiplied(const engine::Color& color) {
  // A NaN fails the comparison and becomes 0.
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
  const auto byte = [&](float value) { return static_cast<Pixel>(unit(value) * unit(color.a) * 255 + 0.5f); };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Picture Picture::FromRgba(const void* bytes, int width, int height, int pitch) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = static_cast<const std::uint8_t*>(bytes) + std::size_t(y) * pitch;
    for (int x = 0; x < width; ++x, in += 4) {
      const Pixel alpha = in[3];
      // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100, and alpha 255 changes
      // nothing.
      const auto scaled = [&](int channel) { return (in[channel] * alpha + 127) / 255; };
      picture.Row(y)[x] = alpha << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
    }
  }
  return picture;
}

Picture Picture::Resized(int newWidth, int newHeight) const {
  if (pixels.empty()) return {};
  // Each pass swaps the axes, so the second one puts them back.
  return ResizeAndTranspose(ResizeAndTranspose(*this, newWidth), newHeight);
}

Raster::Raster(const Picture& source, int sourceLeft, int sourceTop) {
  std::vector<Span> found(source.height);
  // Inverted at first, so that the first row with something in it sets the edges, and a clear
  // picture leaves it empty.
  Area used{source.width, source.height, 0, 0};
  for (int y = 0; y < source.height; ++y) {
    const Span& span = found[y] = SpanOf(source.Row(y), source.width);
    if (span.begin == span.end) continue;
    used = {std::min(used.left, span.begin), std::min(used.top, y), std::max(used.right, span.end), y + 1};
  }
  if (used.IsEmpty()) return;

  picture = Picture(used.Width() + 2, used.Height() + 2);
  spans.resize(picture.height);
  left = sourceLeft + used.left - 1;
  top = sourceTop + used.top - 1;
  // If the used part starts at column 10, that column moves to 1, behind the rim, and `left`
  // points at source column 9.
  const int shift = 1 - used.left;
  for (int y = used.top; y < used.bottom; ++y) {
    const Span& span = found[y];
    if (span.begin == span.end) continue;
    std::copy_n(source.Row(y) + used.left, used.Width(), picture.Row(y - used.top + 1) + 1);
    spans[y - used.top + 1] = {span.begin + shift, span.opaqueBegin + shift, span.opaqueEnd + shift,
                               span.end + shift};
  }
}

}  // namespace device
