// A line of text that the player types.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Controls.h"

namespace engine {

enum class Key { Backspace, Enter, Escape, Paste };

class TextField : public Selectable {
 public:
  TextField() { look.pressedScale = 1; }

  Handle<Label> label;         // Shows the text, and the caret while it has the focus.
  Handle<Object> placeholder;  // Active while the field is empty and at rest.
  Handle<Object> focusLook;    // Active while it has the focus.
  bool masked = false;         // Shows a dot for each character.
  int characterLimit = 256;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;  // When the focus leaves: Enter, Escape, or a press elsewhere.

  const std::string& text() const { return text_; }
  // Drops control characters, marks stacked more than two on a letter, and what is over the limit.
  void SetText(std::string_view text);

  void Focus();
  void Blur();
  bool HasFocus() const { return Focused() == this; }
  // The field that takes the keyboard, or none.
  static TextField* Focused();

  void Type(std::string_view text) { SetText(text_ + std::string(text)); }
  void Press(Key key);

 private:
  void OnCreate() override { Show(); }
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;
  void Show();

  std::string text_;
};

}  // namespace engine
