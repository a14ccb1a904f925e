// The game's look: its colours, and the few widgets that every template is built from.
//
// Each widget adds one child to `parent`. Where the placement gives no size, the widget takes its usual one.
#pragma once

#include <string>

#include "platform/ui/Ui.h"

namespace theme {

using namespace engine;

inline constexpr Color kNight = Color::Hex(0x0c0724);
inline constexpr Color kViolet = Color::Hex(0x3a2388);
inline constexpr Color kOutline = Color::Hex(0x6a52c8);
inline constexpr Color kGold = Color::Hex(0xffd257);
inline constexpr Color kCream = Color::Hex(0xfff6df);
inline constexpr Color kMuted = Color::Hex(0xb9aaf0);  // Captions and small print.
inline constexpr Color kInk = Color::Hex(0x170d33);    // Text on gold and on white.
inline constexpr Color kAlert = Color::Hex(0xff6b6b);

inline constexpr float kTopBarHeight = 68;

// The colours of buttons and tiles. Green is for the one thing to press on a screen.
enum class Hue { Violet, Green, Gold, Red, Blue, Teal, Purple, Orange, Pink };

// A glossy, rounded face in that colour.
Box Face(Hue hue, float radius = 14);

// Text. The label shrinks its text to fit, and its `style` and `color` may be changed afterwards.

// One line in the body face, cream.
Label& Text(Object& parent, std::string name, std::string text, float size, const Where& where,
            Align align = Align::Center);
// The same, muted.
Label& Caption(Object& parent, std::string name, std::string text, float size, const Where& where,
               Align align = Align::Center);
// One line in the title face, gold, with a shadow.
Label& Title(Object& parent, std::string name, std::string text, float size, const Where& where,
             Align align = Align::Center);
// Wrapped body text.
Label& Paragraph(Object& parent, std::string name, std::string text, float size, const Where& where,
                 Align align = Align::Center);

// Surfaces and pictures.

Image& Picture(Object& parent, std::string name, Sprite sprite, const Where& where);
// "art/<art>.svg" of the assets, in an object of that name. 48 by 48.
Image& Icon(Object& parent, std::string art, const Where& where);
// A soft pool of light for a picture to stand in.
Object& Glow(Object& parent, const Where& where);
// The night-violet glow that fills the window behind a screen.
Image& Backdrop(Object& parent);
// The dark strip behind the controls at the top or the bottom of a screen, with a line along its inner edge.
Object& TopBar(Object& parent);
Object& BottomBar(Object& parent, float landscapeHeight = 104, float portraitHeight = 212);
// A violet card with an outline.
Object& Panel(Object& parent, std::string name, const Where& where);
// A dark, sunken box for a read-out or a row of a list.
Object& Well(Object& parent, std::string name, const Where& where);
// A well with a caption over a gold value; gives the value. 188 by 72.
Label& Readout(Object& parent, std::string name, std::string caption, const Where& where);
// A coin beside a large gold amount; gives the amount. 320 by 80.
Label& CoinAmount(Object& parent, const Where& where);
// A red disc with a count; gives the count, whose object's parent is the badge. 30 by 30.
Label& Badge(Object& parent, std::string name, const Where& where);

// Buttons. Each clicks when pressed, and keeps its text in a child named "Label".

// 160 by 56.
Button& TextButton(Object& parent, std::string name, std::string text, const Where& where,
                   Hue hue = Hue::Violet);
// Green, in the title face. 260 by 68.
Button& MainButton(Object& parent, std::string name, std::string text, const Where& where,
                   Hue hue = Hue::Green);
// A round button with a picture. 52 by 52.
Button& IconButton(Object& parent, std::string name, std::string art, const Where& where,
                   Hue hue = Hue::Violet);
// Text alone, for a link or a quiet way out. 220 by 44.
Button& LinkButton(Object& parent, std::string name, std::string text, const Where& where);
// A button with any face and no text, for the caller to fill.
Button& PlainButton(Object& parent, std::string name, Sprite face, const Where& where);
Label& LabelOf(Button& button);
// Moves a button's text up and adds a small line, named "Subtitle", below it.
Label& AddSubtitle(Button& button, std::string text);

// Other controls.

// Gold while it is on. 200 by 54.
Toggle& Tab(Object& parent, std::string name, std::string text, ToggleGroup& group, const Where& where);
// A text at the left and an ON / OFF switch at the right. 440 by 56.
Toggle& Switch(Object& parent, std::string name, std::string text, const Where& where);
// A box with a tick at the left and a text, which may be empty, beside it. 48 by 48.
Toggle& Checkbox(Object& parent, std::string name, std::string text, const Where& where);
// Whole steps from `min` to `max`. 360 by 48.
Slider& StepSlider(Object& parent, std::string name, int min, int max, const Where& where);
// From 0 to `max`. 200 by 14.
Slider& ProgressBar(Object& parent, std::string name, float max, const Where& where);
// 440 by 56.
TextField& Field(Object& parent, std::string name, std::string placeholder, const Where& where);
// A vertical list. Its `content` carries a GridLayout of cells of that size and grows with its children.
ScrollView& List(Object& parent, std::string name, Vec2 cellSize, const Where& where, Vec2 spacing = {8, 8});

// The framed panel of a dialog, with its title on a gold plate (the label "Title"), at most 680 by 680. It
// shrinks where the canvas is smaller. The plate takes the top 50 units or so.
Object& Frame(Object& root, std::string title, Vec2 size);
// The red disc named "Close" at a frame's corner. It makes no sound and does nothing of itself.
Button& CornerButton(Object& frame);
// A picture in a soft light, under a frame's plate. What follows it starts 180 below the frame's top.
Image& Emblem(Object& frame, Sprite picture);
// The place of a button in the row along a frame's foot, which takes the lowest 110 units or so.
constexpr Placement AtFoot(float x = 0, float width = 280) { return At(x, 62, width, 68).From(kBottom); }

}  // namespace theme
