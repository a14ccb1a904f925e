// Buttons, toggles and sliders.
#pragma once

#include <string>

#include "platform/ui/Pointer.h"

namespace engine {

// Base of the controls. It shows hover, pressed and disabled on its object and all below it.
class Selectable : public PointerHandler {
 public:
  enum class State { Normal, Hovered, Pressed, Disabled };

  struct Look {
    float hoverGlow = 0.16f;
    Color hoverTint = Color::White();
    Color pressedTint{0.82f, 0.82f, 0.82f};
    float pressedScale = 0.96f;
    Color disabledTint{0.52f, 0.5f, 0.58f};
  };

  bool interactable = true;
  Look look;
  std::string sound;  // The clip played when it acts; may be empty.

  // Also asks the canvas groups above it.
  bool IsInteractable() const;
  State state() const;

 protected:
  Selectable() : PointerHandler(kControlRole) {}

  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerLeave(const PointerEvent&) override { hovered_ = false; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnDisable() override { hovered_ = pressed_ = false; }

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  Signal<> onClick;

  // Calls a method of `owner`, or any callable, at each click while `owner` lives.
  template <class Owner, class Handler>
  Button& OnPress(Owner& owner, Handler handler) {
    onClick.Listen(owner, std::move(handler));
    return *this;
  }

 private:
  void OnPointerClick(const PointerEvent&) override;
};

class Toggle;

// At most one toggle of a group is on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;  // Whether a click on the one that is on turns it off.

 private:
  friend class Toggle;
  Handle<Toggle> current_;
};

class Toggle : public Selectable {
 public:
  Signal<bool> onValueChanged;
  Handle<Object> onLook;   // Active while it is on.
  Handle<Object> offLook;  // Active while it is off.

  bool isOn() const { return on_; }
  // A change is announced; in a group, the toggle that goes off announces first.
  void SetOn(bool on) { Set(on, true); }
  void SetOnWithoutNotify(bool on) { Set(on, false); }
  void SetGroup(ToggleGroup& group);

 private:
  void OnCreate() override { ShowState(); }
  void OnPointerClick(const PointerEvent&) override;
  void Set(bool on, bool notify);
  void ShowState();

  Handle<ToggleGroup> group_;
  bool on_ = false;
};

// Runs from left to right. Made read-only, it is a progress bar.
class Slider : public Selectable {
 public:
  Slider() { look.pressedScale = 1; }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Handle<Object> fill;  // Stretched over its parent from the left edge to the value.
  Handle<Object> knob;  // Anchored at the value along its parent.
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // Shows a value and lets the pointer pass.
  void MakeReadOnly() { SetEnabled(false); }

 private:
  void OnCreate() override { Set(value_, false); }
  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void Set(float value, bool notify);

  float value_ = 0;
};

// Binds a component to the Button on its own object, if there is one.
template <class Owner, class Handler>
void ListenToOwnButton(Owner& owner, Handler handler) {
  if (auto* button = owner.object().template Get<Button>()) button->OnPress(owner, std::move(handler));
}

}  // namespace engine
