#include "platform/ui/TextField.h"

#include "platform/engine/Host.h"
#include "platform/engine/PerGame.h"
#include "platform/engine/Text.h"

namespace engine {
namespace {

struct KeyboardFocus {
  Handle<TextField> field;
};

}  // namespace

TextField* TextField::Focused() { return PerGame<KeyboardFocus>().field.Get(); }

void TextField::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return c < ' ' || c == 0x7f; });
  std::string kept = EncodeUtf8(characters.substr(0, characterLimit));
  if (kept == text_) return;
  text_ = std::move(kept);
  Show();
  onValueChanged.Emit(std::string(text_));
}

void TextField::Focus() {
  if (HasFocus()) return;
  if (TextField* other = Focused()) other->Blur();
  PerGame<KeyboardFocus>().field = this;
  Show();
}

void TextField::Blur() {
  if (!HasFocus()) return;
  PerGame<KeyboardFocus>().field = nullptr;
  Show();
  onEndEdit.Emit(std::string(text_));
}

void TextField::Press(Key key) {
  switch (key) {
    case Key::Backspace: {
      const std::u32string characters = DecodeUtf8(text_);
      return SetText(EncodeUtf8(characters.substr(0, characters.size() - 1)));
    }
    case Key::Paste:
      return Type(GetHost().desktop.Clipboard());
    case Key::Enter:
    case Key::Escape:
      return Blur();
  }
}

void TextField::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

void TextField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Focus();
}

void TextField::Show() {
  if (label) {
    const std::string shown = masked ? EncodeUtf8(std::u32string(DecodeUtf8(text_).size(), U'•')) : text_;
    label->SetText(HasFocus() ? shown + "|" : shown);
  }
  if (placeholder) placeholder->SetActive(text_.empty() && !HasFocus());
  if (focusLook) focusLook->SetActive(HasFocus());
}

}  // namespace engine
