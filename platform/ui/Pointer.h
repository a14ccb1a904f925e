// Components that hear the mouse and fingers.
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Graphics.h"

namespace engine {

struct PointerEvent {
  Vec2 position;  // In the world.
  Vec2 pressPosition;
  Vec2 delta;  // Since the last event; for the wheel, its notches (y up, x right).
};

// While enabled, it makes its object's rectangle catch the pointer. An event goes to the topmost catching
// object under the pointer, or to the nearest above it that has handlers, and there to each of them.
class PointerHandler : public Component {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerLeave(const PointerEvent&) {}
  // In place of OnPointerEnter, for a pointer that was pressed on something else and is still down.
  virtual void OnPointerSweep(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown: on release anywhere, or when something above takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the release is over the object that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

  // Drags and the wheel go up the tree to the nearest handler that wants them.
  virtual bool WantsDrags() const { return false; }
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual bool WantsWheel() const { return false; }
  virtual void OnWheel(const PointerEvent&) {}

 protected:
  explicit PointerHandler(Role role = kPointerRole) : Component(role) {}
};

// Pointer events as signals, for a component that is not a handler itself.
class PointerEvents : public PointerHandler {
 public:
  Signal<bool> hovered;  // True on entering, false on leaving.
  Signal<bool> pressed;  // True on press, false on release.
  Signal<> clicked;
  Signal<> swept;    // A press that began elsewhere has moved onto this object.
  Signal<> dragged;  // With a listener, this object keeps its drags, and a drag may still end in a click.

 private:
  void OnPointerEnter(const PointerEvent&) override { hovered.Emit(true); }
  void OnPointerLeave(const PointerEvent&) override { hovered.Emit(false); }
  void OnPointerSweep(const PointerEvent&) override { swept.Emit(); }
  void OnPointerDown(const PointerEvent&) override { pressed.Emit(true); }
  void OnPointerUp(const PointerEvent&) override { pressed.Emit(false); }
  void OnPointerClick(const PointerEvent&) override { clicked.Emit(); }
  bool WantsDrags() const override { return dragged.HasListeners(); }
  void OnDrag(const PointerEvent&) override { dragged.Emit(); }
};

}  // namespace engine
