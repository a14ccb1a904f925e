/*
 * Moves a sprite's content into shared constant data and derives its key from it in the same
 * constructor. The visitor appends the content's fields to a byte string, and the string's hash
 * becomes the key. Nothing changes the data afterwards, so copies share it and the key stays
 * right.
 */
#include "platform/ui/Sprite.h"

#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {
namespace {

// Hashes the fields that decide how a sprite looks.
class KeyMaker {
 public:
  template <class... Fields>
  KeyMaker& Add(const Fields&... fields) {
    (AddOne(fields), ...);
    return *this;
  }

  void operator()(const Art& art) { Add(art.name); }
  void operator()(const Box& b) {
    Add(b.top, b.bottom, b.radial, b.radius, b.border, b.borderWidth, b.gloss, b.shadow);
  }
  void operator()(const Wedge& wedge) { Add(wedge.degrees, wedge.edge, wedge.edgeWidth); }
  void operator()(const TextLine& line) { Add(line.text, line.font, line.size, line.align, line.shadow); }
  void operator()(const Composite& composite) {
    Add(composite.size);
    for (const auto& layer : composite.layers) Add(layer.sprite.key(), layer.rect, layer.tint);
  }
  void operator()(const Bitmap& bitmap) {
    Add(bitmap.width, bitmap.height);
    bytes_.append(bitmap.pixels.begin(), bitmap.pixels.end());
  }

  // Forcing the lowest bit on turns a hash of 0 into 1, since 0 is the key of none.
  std::uint64_t Key() const { return std::hash<std::string>()(bytes_) | 1; }

 private:
  // The length marks where the text ends, so its bytes can't pass for the next field's.
  void AddOne(const std::string& text) { Add(text.size()).bytes_ += text; }
  template <class Plain>
  void AddOne(const Plain& value) {
    static_assert(std::is_trivially_copyable_v<Plain>);
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  std::string bytes_;
};

}  // namespace

Sprite::Sprite(SpriteData data) : data_(std::make_shared<const SpriteData>(std::move(data))) {
  KeyMaker maker;
  // The index goes in first, so two kinds whose fields have equal bytes still give the hash
  // different input.
  std::visit(maker.Add(data_->content.index()), data_->content);
  key_ = maker.Key();
}

Sprite::Sprite(Art art) : Sprite(SpriteData{std::move(art)}) {}
Sprite::Sprite(Box box) : Sprite(SpriteData{box}) {}
Sprite::Sprite(Wedge wedge) : Sprite(SpriteData{wedge}) {}
Sprite::Sprite(TextLine line) : Sprite(SpriteData{std::move(line)}) {}
Sprite::Sprite(Composite composite) : Sprite(SpriteData{std::move(composite)}) {}
Sprite::Sprite(Bitmap bitmap) : Sprite(SpriteData{std::move(bitmap)}) {}

}  // namespace engine
