// Components that show something in their object's rectangle, or change how the objects below are shown.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"

namespace engine {

// What a component is to the walks that draw the tree and find what is under the pointer.
enum Role : std::uint8_t { kNoRole, kImageRole, kLabelRole, kGroupRole, kClipRole, kPointerRole, kControlRole };

class Graphic : public Component {
 public:
  Color color = Color::White();

 protected:
  using Component::Component;
};

class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color tint = Color::White()) : Graphic(kImageRole), sprite(std::move(sprite)) {
    color = tint;
  }

  Sprite sprite;             // None is a plain rectangle.
  bool blocksInput = false;  // Keeps the pointer from what lies behind, even while transparent.
};

// Plain text: nothing in it is read as mark-up. It shrinks to fit its rectangle.
class Label : public Graphic {
 public:
  enum class Vertical { Top, Middle, Bottom };

  struct Style {
    Font font = Font::Body;
    float size = 24;
    Align align = Align::Center;
    Vertical vertical = Vertical::Middle;
    bool wrap = false;  // Breaks lines between words. "\n" always breaks.
    float shadow = 0;
    bool operator==(const Style&) const = default;
  };

  struct Line {
    Sprite sprite;
    Vec2 center;  // From the rectangle's centre.
    Vec2 size;
  };

  struct Setting {
    std::vector<Line> lines;
    float fontSize = 0;
    bool fits = true;  // False when the text had to be cut short even at the least size.
  };

  Label() : Graphic(kLabelRole) {}

  Style style;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  // The text as set in a rectangle of that size. It is worked out again only when something changed.
  const Setting& SettingFor(Vec2 size) const;

 private:
  std::string text_;
  mutable Setting setting_;
  mutable Style settingStyle_;
  mutable Vec2 settingSize_;
  mutable bool settingStale_ = true;
};

// Fades an object with all below it, or takes their input away.
class CanvasGroup : public Component {
 public:
  CanvasGroup() : Component(kGroupRole) {}

  float alpha = 1;
  bool interactable = true;    // When false, controls are disabled but still in the pointer's way.
  bool blocksRaycasts = true;  // When false, the pointer passes through.
};

// Cuts off, for the eye and the pointer, whatever of the children lies outside this object's upright box.
class Clip : public Component {
 public:
  Clip() : Component(kClipRole) {}
};

namespace tween {
Tween Fade(Graphic& graphic, float alpha, double duration);
Tween Fade(CanvasGroup& group, float alpha, double duration);
Tween Tint(Graphic& graphic, Color color, double duration);
}  // namespace tween

}  // namespace engine
