/*
 * Fills, copies and warps premultiplied pixels in memory, four at a time. Fill and Copy blend
 * straight onto the target row by row, while Warp looks each canvas pixel up in the picture,
 * filters a row into row_ and then lays that. For Copy and Warp a Brush first turns the ink into
 * fixed-point factors and picks the cheapest blend for it. Areas and clips must already lie within
 * the target, whose pixels must outlive the calls.
 */
#include "platform/device/paint/MemoryCanvas.h"

#include <cmath>
#include <cstring>

namespace device {
namespace {

using engine::Vec2;

// Pixels are worked on four at a time, in the compiler's portable vectors.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

// The channels of four pixels, each in 16 bits so that there is room to multiply. As factors, 256 is one.
struct Channels {
  Lanes redBlue;
  Lanes alphaGreen;

  Channels operator+(const Channels& other) const {
    return {redBlue + other.redBlue, alphaGreen + other.alphaGreen};
  }
  Channels operator*(const Channels& factor) const {
    // The largest product, 255 * 256 = 65280, still fits in 16 bits, so no channel spills into its
    // neighbour.
    return {redBlue * factor.redBlue >> 8, alphaGreen * factor.alphaGreen >> 8};
  }
};

// The low byte of each 16-bit half is blue or red, the high byte green or alpha. So 0x80402010
// splits into red 0x40 with blue 0x10, and alpha 0x80 with green 0x20.
inline Channels Split(Quad pixels) { return {Lanes(pixels) & 255, Lanes(pixels) >> 8}; }
inline Quad Join(const Channels& channels) { return Quad(channels.redBlue | channels.alphaGreen << 8); }
// One factor for each pixel, in all of its channels.
inline Lanes Spread(Quad factors) { return Lanes(factors | factors << 16); }

inline Quad Load(const Pixel* pixels) {
  Quad quad;
  std::memcpy(&quad, pixels, sizeof quad);
  return quad;
}
inline void Store(Pixel* pixels, Quad quad) { std::memcpy(pixels, &quad, sizeof quad); }

// Relies on no colour being above its pixel's alpha: the sum then stays within 255 and needs no
// clamping. Alpha 128 over white gives at most 128 + (255 * 128 >> 8) = 255.
inline Channels Over(const Channels& source, Quad below) {
  // An opaque source leaves a factor of 1, and 255 * 1 >> 8 is 0. A clear one leaves 256, which
  // changes nothing.
  const Lanes rest = 256 - Spread(Quad(source.alphaGreen) >> 16);
  return source + Split(below) * Channels{rest, rest};
}

inline Channels Mix(const Channels& from, const Channels& to, Lanes weight) {
  const Lanes rest = 256 - weight;
  // Shifted once, after the sum, so that two equal colours mix to exactly themselves.
  return {(from.redBlue * rest + to.redBlue * weight) >> 8,
          (from.alphaGreen * rest + to.alphaGreen * weight) >> 8};
}

// Replaces each pixel of `out` with blend(pixel of `in`, pixel of `out`).
template <class Blend>
inline void BlendRow(Pixel* out, const Pixel* in, int count, Blend blend) {
  // Too short for a whole load, so each pixel goes alone in the first lane.
  if (count < 4) {
    for (int x = 0; x < count; ++x) out[x] = blend(Quad{in[x]}, Quad{out[x]})[0];
    return;
  }
  // The last four may overlap those before them, so they are read before anything is written.
  const Quad last = blend(Load(in + count - 4), Load(out + count - 4));
  // With a count of 6 this writes pixels 0 to 3 and the store below writes 2 to 5. Both results
  // for 2 and 3 come from the old pixels, so nothing is blended twice.
  for (int x = 0; x < count - 4; x += 4) Store(out + x, blend(Load(in + x), Load(out + x)));
  Store(out + count - 4, last);
}

// Lays rows of pixels over others in the cheapest way that the ink allows.
class Brush {
 public:
  explicit Brush(const Ink& ink)
      : plain_(ink.tint == engine::Color::White() && ink.glow <= 0), glows_(ink.glow > 0) {
    const float alpha = std::clamp(ink.tint.a, 0.f, 1.f);
    const auto factor = [](float value) {
      return static_cast<Pixel>(std::clamp(value, 0.f, 1.f) * 256 + 0.5f);
    };
    // Premultiplied pixels need the tint's alpha in their colours too: red 0.5 at alpha 0.5 gives
    // a factor of 64. No colour's factor exceeds that of alpha, which keeps the rule that Over
    // relies on.
    const auto tinted = [&](float value) { return factor(std::min(value, 1.f) * alpha); };
    tint_ = {Lanes(Quad{} + (tinted(ink.tint.r) << 16 | tinted(ink.tint.b))),
             Lanes(Quad{} + (factor(alpha) << 16 | tinted(ink.tint.g)))};
    // The alpha lane stays 0, so a glow adds light without hiding more of what is below.
    glow_ = {Spread(Quad{} + factor(ink.glow)), Lanes(Quad{} + factor(ink.glow))};
  }

  bool IsPlain() const { return plain_; }

  [[gnu::always_inline]] void Lay(Pixel* out, const Pixel* in, int count) const {
    if (plain_) {
      BlendRow(out, in, count, [](Quad source, Quad below) { return Join(Over(Split(source), below)); });
    } else if (!glows_) {
      BlendRow(out, in, count,
               [tint = tint_](Quad source, Quad below) { return Join(Over(Split(source) * tint, below)); });
    } else {
      BlendRow(out, in, count, [tint = tint_, glow = glow_](Quad source, Quad below) {
        const Channels tinted = Split(source) * tint;
        const Channels sum = Over(tinted, below) + tinted * glow;
        // A sum can reach 510. Above 255 its bit 8 is set, and the negation turns that into all
        // ones, so 300 becomes 255 while 200 stays 200.
        const auto saturated = [](Lanes lanes) { return (lanes | -(lanes >> 8)) & 255; };
        return Join({saturated(sum.redBlue), saturated(sum.alphaGreen)});
      });
    }
  }

 private:
  bool plain_;
  bool glows_;
  Channels tint_;
  Channels glow_;
};

// A coordinate in a picture along a row of the canvas, in 1/65536 of a pixel.
struct Walk {
  static constexpr double kOne = 65536;

  // Narrows the steps [first, last) to those at which the coordinate is in [0, limit).
  void KeepWithin(int limit, int& first, int& last) const {
    const std::int64_t end = std::int64_t{limit} << 16;
    const auto inside = [&](int i) { return At(i) >= 0 && At(i) < end; };
    if (step != 0) {
      // The coordinate crosses the ends of the range at a and b. With start -65536, step 32768 and
      // limit 4 these are 2 and 10, so last may become 11, and the loops below trim it to 10. They
      // also make up for rounding here.
      const double a = static_cast<double>(-start) / step;
      const double b = static_cast<double>(end - start) / step;
      first = static_cast<int>(std::clamp<double>(std::min(a, b), first, last));
      last = static_cast<int>(std::clamp<double>(std::max(a, b) + 1, first, last));
    } else if (!inside(first)) {
      last = first;
    }
    while (first < last && !inside(first)) ++first;
    while (first < last && !inside(last - 1)) --last;
  }
  std::int64_t At(int i) const { return start + step * i; }

  std::int64_t start;
  std::int64_t step;
};

// Filters the picture at the steps [first, last) into `out`, which has room for three more.
void Sample(const Picture& picture, const Walk& u, const Walk& v, int first, int last, Pixel* out) {
  using Pairs = std::uint64_t __attribute__((vector_size(16)));
  const auto pair = [](const Pixel* pixels) {
    std::uint64_t both;
    std::memcpy(&both, pixels, sizeof both);
    return both;
  };
  const auto start = [&](const Walk& walk) {
    return Quad{Pixel(walk.At(first)), Pixel(walk.At(first + 1)), Pixel(walk.At(first + 2)),
                Pixel(walk.At(first + 3))};
  };
  const Pixel* pixels = picture.pixels.data();
  const int width = picture.width;
  // These wrap modulo 2^32, which is what lets a negative step work in unsigned lanes.
  const Pixel xStep = Pixel(u.step * 4), yStep = Pixel(v.step * 4);
  Quad x = start(u), y = start(v);
  for (int left = last - first; left > 0; left -= 4, out += 4, x += xStep, y += yStep) {
    Quad offsets = (y >> 16) * width + (x >> 16);
    // Lanes past the last step may point outside the picture. They read from offset 0 instead, and
    // their results land in the spare room of `out`.
    if (left < 4) offsets &= Quad(Quad{0, 1, 2, 3} < Pixel(left));
    const Lanes across = Spread(x >> 8 & 255);
    const auto filterRow = [&](const Pixel* row) {
      const Quad a = Quad(Pairs{pair(row + offsets[0]), pair(row + offsets[1])});
      const Quad b = Quad(Pairs{pair(row + offsets[2]), pair(row + offsets[3])});
      return Mix(Split(__builtin_shufflevector(a, b, 0, 2, 4, 6)),
                 Split(__builtin_shufflevector(a, b, 1, 3, 5, 7)), across);
    };
    // The filter also reads the next column and the next row, so the steps must keep x below width
    // - 1 and y below height - 1.
    Store(out, Join(Mix(filterRow(pixels), filterRow(pixels + width), Spread(y >> 8 & 255))));
  }
}

}  // namespace

Area WarpedArea(const Picture& picture, const engine::Affine& map, const Area& clip) {
  const engine::Rect box = map.Bounds({0, 0, float(picture.width), float(picture.height)});
  // Clamping comes before the conversion, so a huge coordinate can't overflow an int. The clip
  // must not be inverted, since std::clamp needs its bounds in order.
  const auto column = [&](float x) { return static_cast<int>(std::clamp<float>(x, clip.left, clip.right)); };
  const auto row = [&](float y) { return static_cast<int>(std::clamp<float>(y, clip.top, clip.bottom)); };
  return {column(box.x), row(box.y), column(box.Max().x + 1), row(box.Max().y + 1)};
}

void MemoryCanvas::Fill(const Area& area, const engine::Color& color) {
  const Pixel pixel = Premultiplied(color);
  const Channels source = Split(Quad{} + pixel);
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel* out = target_.Row(y) + area.left;
    // Alpha 255 hides what is below, so the pixel is simply stored.
    if (pixel >= 0xff000000) {
      BlendRow(out, out, area.Width(), [pixel](Quad, Quad) { return Quad{} + pixel; });
    } else {
      BlendRow(out, out, area.Width(), [source](Quad, Quad below) { return Join(Over(source, below)); });
    }
  }
}

void MemoryCanvas::Copy(const RasterPtr& raster, int x, int y, const Ink& ink) {
  const Picture& picture = raster->picture;
  const Area area = ink.clip.Intersection({x, y, x + picture.width, y + picture.height});
  if (area.IsEmpty()) return;
  const Brush brush(ink);
  // Spans count columns from the picture's left edge. With x = -10 and area.left = 0, a span that
  // begins at 3 is cut to begin at 10.
  const auto clipped = [&](int column) { return std::clamp(column, area.left - x, area.right - x); };
  for (int row = area.top; row < area.bottom; ++row) {
    const Raster::Span& span = raster->spans[row - y];
    const int begin = clipped(span.begin);
    Pixel* out = target_.Row(row) + (x + begin);
    const Pixel* in = picture.Row(row - y) + begin;
    const int count = clipped(span.end) - begin;
    const int opaqueBegin = clipped(span.opaqueBegin) - begin, opaqueEnd = clipped(span.opaqueEnd) - begin;
    // A short opaque run is blended sooner than it is singled out.
    if (brush.IsPlain() && opaqueEnd - opaqueBegin >= 16) {
      // Clamping keeps the ends of the span in order, so none of the three counts is negative.
      brush.Lay(out, in, opaqueBegin);
      // Gives the same pixels as blending, since Over keeps nothing from below an opaque pixel.
      std::memcpy(out + opaqueBegin, in + opaqueBegin, (opaqueEnd - opaqueBegin) * sizeof(Pixel));
      brush.Lay(out + opaqueEnd, in + opaqueEnd, count - opaqueEnd);
    } else {
      brush.Lay(out, in, count);
    }
  }
}

void MemoryCanvas::Warp(const RasterPtr& raster, const engine::Affine& map, const Ink& ink) {
  const Picture& picture = raster->picture;
  const Area area = WarpedArea(picture, map, ink.clip);
  if (area.IsEmpty()) return;

  // The map must be invertible.
  const engine::Affine back = map.Inverse();
  const Brush brush(ink);
  // Sample stores four pixels at a time, so it may write up to three past the end.
  row_.resize(area.Width() + 3);
  for (int y = area.top; y < area.bottom; ++y) {
    // Pixel centres lie at halves on both sides. Under an identity map, canvas pixel 5 becomes 5.5
    // and then 5, with no fraction, so it comes out unfiltered. Starting afresh on each row keeps
    // rounding errors from building up down the picture.
    const Vec2 start = back.Point({area.left + 0.5f, y + 0.5f}) - Vec2{0.5f, 0.5f};
    const Walk u{std::llround(start.x * Walk::kOne), std::llround(back.xAxis.x * Walk::kOne)};
    const Walk v{std::llround(start.y * Walk::kOne), std::llround(back.xAxis.y * Walk::kOne)};
    int first = 0, last = area.Width();
    u.KeepWithin(picture.width - 1, first, last);
    v.KeepWithin(picture.height - 1, first, last);
    Sample(picture, u, v, first, last, row_.data());
    brush.Lay(target_.Row(y) + area.left + first, row_.data(), last - first);
  }
}

}  // namespace device
