/*
 * Makes rasters on demand and keeps them by sprite and size. entries_ runs from the latest frame
 * used to the oldest, index_ finds entries in it, and bytes_ is the sum of their sizes, so the
 * three must change together. Trim belongs at the end of a frame: it drops entries from the back
 * and then starts the next frame.
 */
#include "platform/device/paint/RasterCache.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/device/Owned.h"
#include "platform/device/paint/MemoryCanvas.h"

namespace device {
namespace {

// The library keeps a drawing's proportions, so it is given one side and 0 for the other.
Picture RenderSvg(const std::string& svg, int width, int height) {
  // The stream reads the text in place, so `svg` must outlive it.
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const Owned<SDL_Surface, SDL_FreeSurface> surface(source ? IMG_LoadSizedSVG_RW(source.get(), width, height)
                                                           : nullptr);
  if (!surface) return {};
  // It rounds up, which may add an empty column or row.
  return Picture::FromRgba(surface->pixels, width ? std::min(width, surface->w) : surface->w,
                           height ? std::min(height, surface->h) : surface->h, surface->pitch);
}

}  // namespace

// The reference points into the cache's own entry and holds until Trim drops it. Copy the pointer
// to keep a raster for longer.
const Canvas::RasterPtr& RasterCache::Get(const engine::Sprite& sprite, const RasterSize& size) {
  const Key key{sprite.key(), size};
  if (const auto found = index_.find(key); found != index_.end()) {
    Entry& entry = *found->second;
    // One move a frame is enough, as Trim only needs this frame's entries to be ahead of older
    // ones.
    if (entry.lastUse != frame_) entries_.splice(entries_.begin(), entries_, found->second);
    entry.lastUse = frame_;
    return entry.raster;
  }
  // A composite calls Get for its layers in here, so the new entry is added only afterwards. Later
  // hits on the composite don't touch its layers, which age on their own.
  Raster raster =
      sprite ? std::visit([&](const auto& content) { return Make(content, size); }, sprite.data().content)
             : Make(engine::Box{}, size);
  entries_.push_front({key, std::make_shared<const Raster>(std::move(raster)), frame_});
  index_.emplace(key, entries_.begin());
  bytes_ += entries_.front().Bytes();
  return entries_.front().raster;
}

void RasterCache::Trim(std::size_t budget) {
  // What this frame used stays, even over the budget. There is an entry at the back whenever
  // bytes_ is above 0.
  while (bytes_ > budget && entries_.back().lastUse != frame_) {
    bytes_ -= entries_.back().Bytes();
    // The key lives in the entry, so the index is cleared before the entry goes.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  ++frame_;
}

Raster RasterCache::Make(const engine::Art& art, const RasterSize& size) {
  const std::string path = "art/" + art.name + ".svg";
  // The name is entered before the file is read, so a file that can't be read is tried and warned
  // about just once.
  const auto [drawing, isNew] = drawings_.try_emplace(art.name);
  if (isNew) drawing->second = assets_.Read(path).value_or("");

  Picture picture = RenderSvg(drawing->second, size.width, 0);
  if (picture.pixels.empty()) {
    if (isNew) engine::LogWarning("The art {} is missing or is no SVG drawing", path);
    return {};
  }
  if (picture.height == size.height || picture.height == size.height + 1) return Raster(picture);
  // Either way the drawing ends up no smaller than asked, and resizing only shrinks it. A square
  // one wanted at 100 by 200 comes out as 100 by 100, is rendered again at 200 by 200 and then
  // narrowed.
  if (picture.height < size.height) picture = RenderSvg(drawing->second, 0, size.height);
  return Raster(picture.Resized(size.width, size.height));
}

Raster RasterCache::Make(const engine::Composite& composite, const RasterSize& size) {
  // Written so that a NaN fails it too.
  if (!(composite.size.x > 0 && composite.size.y > 0)) return {};
  const engine::Vec2 scale{size.width / composite.size.x, size.height / composite.size.y};
  const auto whole = [](float pixels) {
    return static_cast<int>(std::lround(std::clamp(pixels, -8192.f, 8192.f)));
  };
  Picture picture(size.width, size.height);
  MemoryCanvas canvas(picture.View());
  for (const engine::Composite::Layer& layer : composite.layers) {
    if (layer.rect.IsEmpty()) continue;
    const RasterSize part{std::max(1, whole(layer.rect.width * scale.x)),
                          std::max(1, whole(layer.rect.height * scale.y)), std::min(scale.x, scale.y)};
    const engine::Vec2 center = layer.rect.Center() * scale;
    const Canvas::RasterPtr& raster = Get(layer.sprite, part);
    // Layer centres count from the middle of the composite with y up, hence the minus below. A
    // part 20 wide, centred 10 to the right in a width of 100, starts at 40 + 10 = 50.
    canvas.Copy(raster, whole((size.width - part.width) / 2.f + center.x) + raster->left,
                whole((size.height - part.height) / 2.f - center.y) + raster->top,
                {layer.tint, 0, canvas.Bounds()});
  }
  return Raster(picture);
}

Raster RasterCache::Make(const engine::Bitmap& bitmap, const RasterSize& size) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  // Fewer bytes than this would have the conversion read past the end. The multiplication is done
  // in size_t, so it can't overflow an int.
  if (bitmap.pixels.size() < std::size_t{4} * bitmap.width * bitmap.height) return {};
  return Raster(Picture::FromRgba(bitmap.pixels.data(), bitmap.width, bitmap.height, 4 * bitmap.width)
                    .Resized(size.width, size.height));
}

}  // namespace device
