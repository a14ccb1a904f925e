#include "platform/ui/Controls.h"

#include <cmath>

#include "platform/engine/Audio.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const Object* above = &object(); above; above = above->parent()) {
    for (const auto& component : above->components()) {
      if (component->role() != kGroupRole || !component->enabled()) continue;
      if (!static_cast<const CanvasGroup&>(*component).interactable) return false;
    }
  }
  return true;
}

Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  if (!hovered_) return State::Normal;
  return pressed_ ? State::Pressed : State::Hovered;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  PlaySound(sound);
  onClick.Emit();
}

void Toggle::SetGroup(ToggleGroup& group) {
  group_ = group;
  if (std::exchange(on_, false)) Set(true, false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable() || (on_ && group_ && !group_->allowSwitchOff)) return;
  PlaySound(sound);
  SetOn(!on_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  if (on && group_) {
    const Handle<Toggle> previous = std::exchange(group_->current_, this);
    if (previous && previous.Get() != this) previous->Set(false, notify);
  }
  ShowState();
  if (notify) onValueChanged.Emit(on);
}

void Toggle::ShowState() {
  if (onLook) onLook->SetActive(on_);
  if (offLook) offLook->SetActive(!on_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Object& track = knob ? *knob->parent() : object();
  const Rect rect = track.LocalRect();
  if (!IsInteractable() || rect.width <= 0) return;
  const float before = value_;
  SetValue(
      Lerp(minValue, maxValue, (track.ToWorld().Inverse().Point(event.position).x - rect.x) / rect.width));
  if (wholeNumbers && value_ != before) PlaySound(sound);
}

void Slider::Set(float value, bool notify) {
  value = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
  const bool changed = std::exchange(value_, value) != value;
  const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  if (fill) {
    fill->transform.anchorMin.x = 0;
    fill->transform.anchorMax.x = fraction;
  }
  if (knob) knob->transform.anchorMin.x = knob->transform.anchorMax.x = fraction;
  if (changed && notify) onValueChanged.Emit(value);
}

}  // namespace engine
