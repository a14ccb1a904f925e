// The theme's buttons.
#include "app/theme/Palette.h"

namespace theme {
namespace {

constexpr float kTextMargin = 10;

// A picture in the middle of its parent, over that share of it.
constexpr Placement Inset(float share) {
  // A share of 0.66 gives anchors at 0.17 and 0.83, so the picture grows and shrinks with its
  // parent.
  return {.anchorMin = {0.5f - share / 2, 0.5f - share / 2},
          .anchorMax = {0.5f + share / 2, 0.5f + share / 2}};
}

// The child has to be named "Label", since LabelOf finds it by that name.
Button& LabelledButton(Object& parent, std::string name, std::string text, float size, const Where& where,
                       Hue hue) {
  Button& button = PlainButton(parent, std::move(name), Face(hue), where);
  FaceText(button.object(), "Label", std::move(text), size, Band(0.05f, 0.95f, kTextMargin), hue);
  return button;
}

}  // namespace

Button& PlainButton(Object& parent, std::string name, Sprite face, const Where& where) {
  auto& button =
      Picture(parent, std::move(name), std::move(face), where.OrSized({160, 56})).object().Add<Button>();
  button.sound = "click";
  return button;
}

Button& TextButton(Object& parent, std::string name, std::string text, const Where& where, Hue hue) {
  // The size is settled first because the text size is worked out from it.
  const Where sized = where.OrSized({160, 56});
  return LabelledButton(parent, std::move(name), std::move(text), ControlTextSize(sized), sized, hue);
}

Button& MainButton(Object& parent, std::string name, std::string text, const Where& where, Hue hue) {
  const Where sized = where.OrSized({260, 68});
  // The text is 1.46 times what a TextButton of the same size would have.
  Button& button =
      LabelledButton(parent, std::move(name), std::move(text), ControlTextSize(sized) * 1.46f, sized, hue);
  LabelOf(button).style.font = Font::Title;
  return button;
}

Button& IconButton(Object& parent, std::string name, std::string art, const Where& where, Hue hue) {
  Box face = Face(hue, kRound);
  face.gloss = 0;
  Button& button = PlainButton(parent, std::move(name), face, where.OrSized({52, 52}));
  Icon(button.object(), std::move(art), Inset(0.66f));
  return button;
}

Button& LinkButton(Object& parent, std::string name, std::string text, const Where& where) {
  // A link has no face, so it does not go through PlainButton and sets the click itself.
  auto& button = AddObject(parent, std::move(name), where.OrSized({220, 44})).Add<Button>();
  button.sound = "click";
  button.look.hoverGlow = 0.6f;
  Text(button.object(), "Label", std::move(text), 22, Fill(4)).color = Color::Hex(0x9fd0ff);
  return button;
}

// Needs a button with a child named "Label", such as a text, main or link button.
Label& LabelOf(Button& button) { return *Handle<Object>(button.object().FindChild("Label"))->Get<Label>(); }

Label& AddSubtitle(Button& button, std::string text) {
  // Title and subtitle overlap slightly, from 0.34 to 0.41 of the height.
  Label& label = LabelOf(button);
  // Only the heights change, so a caller may have made room for a picture at one side.
  Transform& upper = label.object().transform;
  upper.anchorMin.y = 0.34f;
  upper.anchorMax.y = 0.94f;

  Label& subtitle = Text(button.object(), "Subtitle", std::move(text), 16, Fill());
  subtitle.color = label.color;
  // A label without a shadow gives a subtitle without one, and a stronger shadow is cut to 1.
  subtitle.style.shadow = std::min(label.style.shadow, 1.f);
  Transform& lower = subtitle.object().transform;
  // Copies the title's whole transform so that any room made at one side carries over; the heights
  // are then replaced.
  lower = upper;
  lower.anchorMin.y = 0.08f;
  lower.anchorMax.y = 0.41f;
  return subtitle;
}

Button& CornerButton(Object& frame) {
  // The button sticks out of the frame's corner by 7 to the right and 5 upwards: -22 + 29 and -24
  // + 29.
  Button& button =
      PlainButton(frame, "Close", RingedFace(Hue::Red, 2.5f), At(-22, -24, 58, 58).From(kTopRight));
  button.sound.clear();
  Icon(button.object(), "close", Inset(0.56f));
  return button;
}

}  // namespace theme
