// Descriptions of things to draw. A sprite holds no texture: the painter makes its pixels at the size shown
// and keeps them under the sprite's key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class Font { Body, Title };
enum class Align { Left, Center, Right };

// Rows from the top, four bytes a pixel: red, green, blue and straight alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// "art/<name>.svg" of the assets, stretched over the rectangle.
struct Art {
  std::string name;
};

// A rounded rectangle. Lengths are in the units of the object that shows it.
struct Box {
  Color top = Color::White();  // The fill runs from `top` to `bottom`,
  Color bottom = top;
  bool radial = false;  // or from `top` at the centre to `bottom` at the corners.
  float radius = 0;     // At most half the shorter side is used, so a large one gives a pill or a disc.
  Color border = Color::Clear();
  float borderWidth = 0;  // Inside the edge.
  float gloss = 0;        // The opacity of a white, rounded highlight over the upper half.
  float shadow = 0;       // A dark copy shows this far below, outside the rectangle.
};

// A sector of the circle that fits the rectangle, pointing up from its centre.
struct Wedge {
  float degrees = 36;
  Color edge = Color::Clear();  // The fill is white, for tinting.
  float edgeWidth = 0;
};

// One line of white text, for tinting. It keeps its own size: its capitals are centred on the rectangle's
// middle line, and it is set against the side that `align` names.
struct TextLine {
  std::string text;  // Valid UTF-8.
  Font font = Font::Body;
  float size = 24;  // The em, in units.
  Align align = Align::Center;
  float shadow = 0;  // A dark copy shows this far below.
};

struct SpriteData;
struct Composite;

// Immutable and cheap to copy. A default-constructed one is "none".
class Sprite {
 public:
  Sprite() = default;
  Sprite(Art art);
  Sprite(Box box);
  Sprite(Wedge wedge);
  Sprite(TextLine line);
  Sprite(Composite composite);
  explicit Sprite(Bitmap bitmap);

  explicit operator bool() const { return data_ != nullptr; }
  const SpriteData& data() const { return *data_; }
  // Equal for sprites that look the same, and 0 for none.
  std::uint64_t key() const { return key_; }
  bool operator==(const Sprite& other) const { return key_ == other.key_; }

 private:
  explicit Sprite(SpriteData data);

  std::shared_ptr<const SpriteData> data_;
  std::uint64_t key_ = 0;
};

// Several sprites painted into one, such as a card's face, so that it costs one copy to draw.
struct Composite {
  struct Layer {
    Sprite sprite;
    Rect rect;  // From the composite's centre, y up. What lies outside the composite is cut off.
    Color tint = Color::White();
  };
  Vec2 size;  // The space of the layers, which is stretched over the rectangle.
  std::vector<Layer> layers;
};

struct SpriteData {
  std::variant<Art, Box, Wedge, TextLine, Composite, Bitmap> content;
};

}  // namespace engine
