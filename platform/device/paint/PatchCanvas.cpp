#include "platform/device/paint/PatchCanvas.h"

#include <algorithm>

#include "platform/device/paint/MemoryCanvas.h"

namespace device {
namespace {

// How many strokes in a row may vanish before the frames are no longer lined up. Losing the thread costs only
// time.
constexpr std::ptrdiff_t kLookAhead = 32;
// Each patch goes through all the strokes, so many small ones cost more than one large.
constexpr std::size_t kMostPatches = 16;

}  // namespace

void PatchCanvas::Begin(PixelView target) {
  target_ = target;
  std::swap(strokes_, before_);
  strokes_.clear();
}

void PatchCanvas::Fill(const Area& area, const engine::Color& color) {
  Add({.ink = {color, 0, Bounds()}}, area);
}

void PatchCanvas::Copy(const RasterPtr& raster, int x, int y, const Ink& ink) {
  Add({raster, {.origin = {float(x), float(y)}}, false, ink},
      {x, y, x + raster->picture.width, y + raster->picture.height});
}

void PatchCanvas::Warp(const RasterPtr& raster, const engine::Affine& map, const Ink& ink) {
  Add({raster, map, true, ink}, WarpedArea(raster->picture, map, ink.clip));
}

void PatchCanvas::Add(Stroke stroke, const Area& reach) {
  stroke.ink.clip = stroke.ink.clip.Intersection(reach);
  if (!stroke.ink.clip.IsEmpty()) strokes_.push_back(std::move(stroke));
}

const std::vector<Area>& PatchCanvas::End() {
  FindPatches();
  MemoryCanvas canvas(target_);
  for (const Area& patch : patches_) {
    for (const Stroke& stroke : strokes_) {
      const Ink ink{stroke.ink.tint, stroke.ink.glow, stroke.ink.clip.Intersection(patch)};
      if (ink.clip.IsEmpty()) continue;
      if (!stroke.raster) {
        canvas.Fill(ink.clip, ink.tint);
      } else if (stroke.warped) {
        canvas.Warp(stroke.raster, stroke.map, ink);
      } else {
        canvas.Copy(stroke.raster, int(stroke.map.origin.x), int(stroke.map.origin.y), ink);
      }
    }
  }
  return patches_;
}

// Pairs off equal strokes of the two frames, keeping their order. A pixel that only paired strokes touch is
// as it was.
void PatchCanvas::FindPatches() {
  patches_.clear();
  auto old = before_.begin();
  const auto dropUpTo = [&](auto end) {
    for (; old != end; ++old) AddPatch(old->ink.clip);
  };
  for (const Stroke& stroke : strokes_) {
    const auto last = old + std::min(kLookAhead, before_.end() - old);
    if (const auto twin = std::find(old, last, stroke); twin != last) {
      dropUpTo(twin);
      ++old;
    } else {
      AddPatch(stroke.ink.clip);
    }
  }
  dropUpTo(before_.end());
}

void PatchCanvas::AddPatch(Area area) {
  area = area.Intersection(Bounds());
  if (area.IsEmpty()) return;
  const bool tooMany = patches_.size() == kMostPatches;
  const auto joins = [&](const Area& patch) { return tooMany || !patch.Intersection(area).IsEmpty(); };
  for (auto patch = patches_.begin(); (patch = std::ranges::find_if(patches_, joins)) != patches_.end();) {
    area = area.Union(*patch);
    patches_.erase(patch);
  }
  patches_.push_back(area);
}

}  // namespace device
