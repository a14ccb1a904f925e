// Makes the pixels of sprites, and keeps the most recently used of them within a budget.
#pragma once

#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/device/paint/Canvas.h"
#include "platform/device/paint/Fonts.h"

namespace device {

class RasterCache {
 public:
  // The assets must outlive it.
  explicit RasterCache(const engine::Folder& assets) : assets_(assets), fonts_(assets) {}

  // Good until the next Trim. Art that can't be read logs one warning and comes out empty.
  const Canvas::RasterPtr& Get(const engine::Sprite& sprite, const RasterSize& size);
  // Drops the least recently used until the rest fit, but none that was asked for since the last call: a
  // frame that needs more than the budget must not be made afresh every time.
  void Trim(std::size_t budget);
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Key {
    std::uint64_t sprite;
    RasterSize size;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return key.sprite + key.size.width * 8191 + key.size.height;
    }
  };
  struct Entry {
    Key key;
    Canvas::RasterPtr raster;
    std::uint64_t lastUse;
    std::size_t Bytes() const { return raster->Bytes() + sizeof(Raster) + 2 * sizeof(Entry); }
  };

  Raster Make(const engine::Art& art, const RasterSize& size);
  Raster Make(const engine::Box& box, const RasterSize& size) { return RasteriseBox(box, size); }
  Raster Make(const engine::Wedge& wedge, const RasterSize& size) { return RasteriseWedge(wedge, size); }
  Raster Make(const engine::TextLine& line, const RasterSize& size) { return fonts_.Rasterise(line, size); }
  Raster Make(const engine::Composite& composite, const RasterSize& size);
  Raster Make(const engine::Bitmap& bitmap, const RasterSize& size);

  const engine::Folder& assets_;
  Fonts fonts_;
  std::map<std::string, std::string> drawings_;  // The SVG of each art so far; empty when it can't be read.
  std::list<Entry> entries_;                     // The most recently used first.
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace device
