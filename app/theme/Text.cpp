// The theme's labels.
#include "app/theme/Theme.h"

namespace theme {

Label& Text(Object& parent, std::string name, std::string text, float size, const Where& where, Align align) {
  // Without a size in the placement the height follows the text: size 34 gives a box 51 high.
  auto& label = AddObject(parent, std::move(name), where.OrSized({440, size * 1.5f})).Add<Label>();
  label.style.size = size;
  label.style.align = align;
  label.color = kCream;
  label.SetText(std::move(text));
  return label;
}

Label& Caption(Object& parent, std::string name, std::string text, float size, const Where& where,
               Align align) {
  Label& label = Text(parent, std::move(name), std::move(text), size, where, align);
  label.color = kMuted;
  return label;
}

Label& Title(Object& parent, std::string name, std::string text, float size, const Where& where,
             Align align) {
  Label& label = Text(parent, std::move(name), std::move(text), size, where, align);
  label.style.font = Font::Title;
  // Size 56 gives a shadow of 4. Sizes under 21 are held at 1.5 and sizes over 70 at 5.
  label.style.shadow = std::clamp(size / 14, 1.5f, 5.f);
  label.color = kGold;
  return label;
}

Label& Paragraph(Object& parent, std::string name, std::string text, float size, const Where& where,
                 Align align) {
  // The size is filled in before Text sees the placement, so Text's own one-line default does not
  // apply: at size 20 the box is 80 high, not 30.
  Label& label = Text(parent, std::move(name), std::move(text), size, where.OrSized({440, size * 4}), align);
  label.style.wrap = true;
  return label;
}

}  // namespace theme
