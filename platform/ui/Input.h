// Routes the device's input to the interface. Positions are pixels from the window's top left.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "platform/ui/Pointer.h"
#include "platform/ui/TextField.h"

namespace engine {

// The mouse, or a finger. Only the mouse hovers when it is not pressed.
using PointerId = std::int64_t;
inline constexpr PointerId kMouse = -1;

class Input {
 public:
  // The running game's.
  static Input& Get();

  float dragThreshold = 10;  // Pixels that a press must move to become a drag.
  bool multiTouch = false;   // When false, a second pointer is ignored while one is down.

  void PointerDown(Vec2 pixel, PointerId id = kMouse);
  void PointerMove(Vec2 pixel, PointerId id = kMouse);
  void PointerUp(Vec2 pixel, PointerId id = kMouse);
  // Ends every press and hover without a click, as when the window is hidden or the mouse has left it.
  void Cancel();
  void Wheel(Vec2 pixel, Vec2 notches);

  // For the focused text field; false when there is none.
  bool Type(std::string_view text);
  bool Press(Key key);

 private:
  struct Pointer {
    PointerEvent event;
    Handle<Object> hovered;
    Handle<Object> pressed;
    Handle<Object> swept;  // What it is over while it is down.
    Handle<Object> hit;    // What caught the press, from where a drag looks for its handler.
    Handle<PointerHandler> dragged;
    bool down = false;
  };

  Pointer& Track(PointerId id, Vec2 pixel);
  static void Hover(Pointer& pointer, Object* target);
  void Drag(Pointer& pointer) const;
  static void Release(Pointer& pointer, bool mayClick);

  std::map<PointerId, Pointer> pointers_;
};

Vec2 PixelToWorld(Vec2 pixel);
Vec2 WorldToPixel(Vec2 world);

// The topmost object that catches the pointer at a world point, or none.
Object* HitTest(Vec2 world);
// The object whose handlers would hear a press at a world point, or none.
Object* PressTargetAt(Vec2 world);
// The object's upright box in the world, less what the screen and the clips above it cut off.
Rect VisibleBounds(const Object& object);

}  // namespace engine
