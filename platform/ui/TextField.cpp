/*
 * Keeps the typed text and moves the game's keyboard focus between fields. Typing, pasting and
 * deleting all go through SetText, which cleans the text, redraws and then tells the listeners, or
 * does nothing when the result is unchanged. Losing the focus goes through Blur, which reports the
 * end of the edit.
 */
#include "platform/ui/TextField.h"

#include "platform/engine/Host.h"
#include "platform/engine/PerGame.h"
#include "platform/engine/Text.h"

namespace engine {
namespace {

constexpr int kMostMarksOnALetter = 2;

// The blocks of marks that combine with the character before them.
bool IsCombiningMark(char32_t c) {
  return (c >= 0x300 && c <= 0x36f) || (c >= 0x1ab0 && c <= 0x1aff) || (c >= 0x1dc0 && c <= 0x1dff) ||
         (c >= 0x20d0 && c <= 0x20ff) || (c >= 0xfe20 && c <= 0xfe2f);
}

struct KeyboardFocus {
  Handle<TextField> field;
};

}  // namespace

TextField* TextField::Focused() { return PerGame<KeyboardFocus>().field.Get(); }

void TextField::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return c < ' ' || c == 0x7f; });
  // Marks stacked on one letter past what any language needs would only tower out of the line.
  int marks = 0;
  // The count is captured by reference, and a character that is no mark resets it: a letter with
  // three marks counts 0, 1, 2, 3 and loses the third.
  std::erase_if(characters, [&marks](char32_t c) {
    marks = IsCombiningMark(c) ? marks + 1 : 0;
    return marks > kMostMarksOnALetter;
  });
  std::string kept = EncodeUtf8(characters.substr(0, characterLimit));
  if (kept == text_) return;
  text_ = std::move(kept);
  Show();
  // A copy is sent, so a listener that calls SetText doesn't change the argument it is reading.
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
  // Cleared before the listeners run, so a Blur from one of them returns at once.
  PerGame<KeyboardFocus>().field = nullptr;
  Show();
  onEndEdit.Emit(std::string(text_));
}

void TextField::Press(Key key) {
  switch (key) {
    case Key::Backspace: {
      const std::u32string characters = DecodeUtf8(text_);
      // On empty text the length wraps around to a huge value, substr takes what there is, and
      // SetText sees no change.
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
