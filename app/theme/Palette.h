// Colours and faces that the theme's own widgets share. Templates use Theme.h.
#pragma once

#include "app/theme/Theme.h"

namespace theme {

inline constexpr Color kWellFill = Color::Hex(0x07031a);

// A radius that makes any box a pill or a disc.
inline constexpr float kRound = 1000;

constexpr Box WellFace(float radius, Color border = kOutline, float borderWidth = 1.5f) {
  return {.top = kWellFill, .radius = radius, .border = border, .borderWidth = borderWidth};
}

constexpr Box PanelFace(float radius, Color border, float borderWidth) {
  return {.top = Color::Hex(0x271a5e),
          .bottom = Color::Hex(0x150d38),
          .radius = radius,
          .border = border,
          .borderWidth = borderWidth};
}

// The parent's width less a margin, between two fractions of its height.
constexpr Placement Band(float bottom, float top, float margin) {
  return {.anchorMin = {0, bottom}, .anchorMax = {1, top}, .size = {-2 * margin, 0}};
}

// The hue's gradient alone: no gloss, edge or shadow.
Box FlatFace(Hue hue, float radius);
// A disc or a pill with a bright ring around it.
Box RingedFace(Hue hue, float ringWidth);

// The line of text on a face: white with a shadow, or dark on gold.
Label& FaceText(Object& face, std::string name, std::string text, float size, const Where& where, Hue hue);
void ColorForFace(Label& label, Hue hue);
// The size of text that suits a control placed there.
float ControlTextSize(const Where& where);

}  // namespace theme
