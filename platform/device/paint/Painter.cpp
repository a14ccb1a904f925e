#include "platform/device/paint/Painter.h"

#include <cmath>

#include "platform/device/paint/MemoryCanvas.h"

namespace device {
namespace {

using engine::Affine;
using engine::Rect;
using engine::Vec2;

// A larger sprite is made at this size and stretched.
constexpr float kLongestSide = 4096;
// The cache holds so many screenfuls, and never less than a small screen's.
constexpr std::size_t kCachedScreens = 8;
constexpr std::size_t kLeastBudget = 24 << 20;
constexpr float kFar = 1e7f;

// Halves round up on both sides of zero, with some slack so that rounding errors don't part equal neighbours.
int Snap(float pixels) { return static_cast<int>(std::floor(std::clamp(pixels, -kFar, kFar) + 0.502f)); }

Area Snap(const Rect& world, Vec2 screenCenter) {
  return {Snap(screenCenter.x + world.x), Snap(screenCenter.y - world.Max().y),
          Snap(screenCenter.x + world.Max().x), Snap(screenCenter.y - world.y)};
}

}  // namespace

void Painter::Paint(const engine::DrawList& list, Canvas& canvas) {
  const Area screen = canvas.Bounds();
  canvas.Fill(screen, list.background.WithAlpha(1));
  for (const engine::DrawItem& item : list.items) Paint(item, list.screenSize / 2, canvas);
  cache_.Trim(std::max(kLeastBudget, kCachedScreens * sizeof(Pixel) * screen.Width() * screen.Height()));
}

void Painter::Paint(const engine::DrawItem& item, Vec2 screenCenter, Canvas& canvas) {
  const Affine& toWorld = item.toWorld;
  const Ink ink{item.color, item.glow, Snap(item.clip, screenCenter).Intersection(canvas.Bounds())};
  const Vec2 shown{toWorld.xAxis.Length(), toWorld.yAxis.Length()};
  const Vec2 extent = item.size * shown;
  // Written so that a NaN anywhere fails it.
  const bool showable = item.color.a > 0 && item.rasterScale > 0 && extent.x > 0.05f && extent.y > 0.05f &&
                        extent.x + extent.y + toWorld.origin.Length() < kFar;
  if (!showable || ink.clip.IsEmpty()) return;

  const bool upright =
      std::abs(toWorld.xAxis.y) < 1e-4f * shown.x && std::abs(toWorld.yAxis.x) < 1e-4f * shown.y;
  if (upright && !item.sprite) {
    Area area = Snap(toWorld.Bounds(Rect::Around({}, item.size)), screenCenter);
    area.right = std::max(area.right, area.left + 1);  // A hairline stays visible in a small window.
    area.bottom = std::max(area.bottom, area.top + 1);
    area = area.Intersection(ink.clip);
    const float light = 1 + item.glow;
    if (!area.IsEmpty()) canvas.Fill(area, item.color * engine::Color{light, light, light});
    return;
  }

  float scale = std::min(item.rasterScale, kLongestSide / std::max(item.size.x, item.size.y));
  // The filter looks at four pixels only, and would sparkle on something shown at under half its size.
  for (int i = 0; i < 2 && std::max(shown.x, shown.y) <= scale / 2; ++i) scale /= 2;
  const RasterSize size{std::max(1, Snap(item.size.x * scale)), std::max(1, Snap(item.size.y * scale)),
                        scale};
  const Canvas::RasterPtr& raster = cache_.Get(item.sprite, size);
  if (raster->IsEmpty()) return;

  const Vec2 center{screenCenter.x + toWorld.origin.x, screenCenter.y - toWorld.origin.y};
  const Vec2 half{size.width / 2.f, size.height / 2.f};
  const auto unscaled = [&](float axis) { return std::abs(axis - scale) < 1e-4f * scale; };
  if (upright && unscaled(toWorld.xAxis.x) && unscaled(toWorld.yAxis.y)) {
    canvas.Copy(raster, Snap(center.x - half.x) + raster->left, Snap(center.y - half.y) + raster->top, ink);
    return;
  }
  // Both the picture and the canvas have y down, where the world has it up.
  Affine map{Vec2{toWorld.xAxis.x, -toWorld.xAxis.y} / scale,
             Vec2{-toWorld.yAxis.x, toWorld.yAxis.y} / scale};
  map.origin = center + map.Vector(Vec2{float(raster->left), float(raster->top)} - half);
  if (std::abs(map.Determinant()) > 1e-6f) canvas.Warp(raster, map, ink);
}

const Picture& Screenshots::Paint(const engine::DrawList& list) {
  const int width = Snap(list.screenSize.x), height = Snap(list.screenSize.y);
  if (frame_.width != width || frame_.height != height) frame_ = Picture(width, height);
  MemoryCanvas canvas(frame_.View());
  painter_.Paint(list, canvas);
  return frame_;
}

engine::Bitmap Screenshots::Take(const engine::DrawList& list) {
  Paint(list);
  engine::Bitmap bitmap{frame_.width, frame_.height};
  bitmap.pixels.reserve(frame_.pixels.size() * 4);
  for (const Pixel pixel : frame_.pixels) {
    for (const int shift : {16, 8, 0, 24}) bitmap.pixels.push_back(static_cast<std::uint8_t>(pixel >> shift));
  }
  return bitmap;
}

}  // namespace device
