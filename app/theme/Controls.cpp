// The theme's toggles, sliders, fields and lists.
#include "app/theme/Palette.h"

namespace theme {
namespace {

// On a tab's gold face: darkens the tab's text for as long as that face shows.
class InkWhileShown : public Component {
 public:
  explicit InkWhileShown(Label& label) : label_(label) {}

 private:
  // The component sits on the tab's "On" object, so the toggle's showing and hiding of that face
  // is what switches the text colour.
  void OnEnable() override { ColorForFace(*label_, Hue::Gold); }
  void OnDisable() override {
    if (label_) ColorForFace(*label_, Hue::Violet);
  }

  // A handle, not a reference, because the label may already be gone when the face is disabled as
  // the tab is torn down.
  Handle<Label> label_;
};

// Leaves the toggle looking switched off. The off look may be null: a checkbox has none, since its
// box stays visible beneath the tick.
Toggle& AddToggle(Object& object, Object& onLook, Object* offLook) {
  auto& toggle = object.Add<Toggle>();
  toggle.sound = "select";
  toggle.onLook = onLook;
  toggle.offLook = offLook;
  onLook.SetActive(false);
  return toggle;
}

// One state of a switch: the knob at one end of the track, and the state's name at the other.
Object& SwitchLook(Object& row, bool on) {
  const Box face = on ? Face(Hue::Teal, kRound) : WellFace(kRound);
  Object& track = Picture(row, on ? "On" : "Off", face, At(-54, 0, 108, 44).From(kRight)).object();
  // Mirrors the two states: on puts the knob at 32 and the text at -17, off puts them at -32 and
  // 17. The knob, 34 wide, then stops 5 short of the end of the track.
  const float side = on ? 1 : -1;
  const Box knob{
      .top = on ? Color::White() : kMuted, .bottom = on ? kCream : kOutline, .radius = kRound, .shadow = 2};
  Picture(track, "Knob", knob, At(32 * side, 0, 34, 34));
  Text(track, "State", on ? "ON" : "OFF", 21, At(-17 * side, 0, 52, 32)).color = on ? Color::White() : kMuted;
  return track;
}

// The object that takes the input and the track that holds the fill may be one and the same, as
// they are for ProgressBar.
Slider& AddSlider(Object& object, Object& track, float min, float max) {
  auto& slider = object.Add<Slider>();
  slider.minValue = min;
  slider.maxValue = max;
  slider.fill = Picture(track, "Fill", FlatFace(Hue::Gold, kRound), Fill()).object();
  return slider;
}

}  // namespace

Toggle& Tab(Object& parent, std::string name, std::string text, ToggleGroup& group, const Where& where) {
  const Where sized = where.OrSized({200, 54});
  Object& tab = AddObject(parent, std::move(name), sized);
  Object& off = Picture(tab, "Off", Face(Hue::Violet), Fill()).object();
  Object& on = Picture(tab, "On", Face(Hue::Gold), Fill()).object();
  Toggle& toggle = AddToggle(tab, on, &off);
  // The label belongs to the tab and not to either face, so it shows with both. AddToggle has
  // already hidden the gold face, so the text keeps its violet-face colour until the tab is first
  // chosen.
  on.Add<InkWhileShown>(
      FaceText(tab, "Label", std::move(text), ControlTextSize(sized), Fill(10, 3, 10, 3), Hue::Violet));
  toggle.SetGroup(group);
  return toggle;
}

Toggle& Switch(Object& parent, std::string name, std::string text, const Where& where) {
  Object& row = AddObject(parent, std::move(name), where.OrSized({440, 56}));
  // The 120 on the right is the track's 108 and a gap of 12.
  Text(row, "Label", std::move(text), 26, Fill(0, 0, 120, 0), Align::Left);
  Object& off = SwitchLook(row, false);
  Toggle& toggle = AddToggle(row, SwitchLook(row, true), &off);
  // At a scale of 1 the row, text included, keeps its size while pressed.
  toggle.look.pressedScale = 1;
  return toggle;
}

Toggle& Checkbox(Object& parent, std::string name, std::string text, const Where& where) {
  Object& row = AddObject(parent, std::move(name), where.OrSized({48, 48}));
  Object& box = Picture(row, "Box", WellFace(10, kMuted, 2), At(24, 0, 38, 38).From(kLeft)).object();
  Object& tick = Picture(box, "Tick", FlatFace(Hue::Gold, 10), Fill()).object();
  Icon(tick, "check", Fill(4)).color = kInk;
  // The text starts at 56, beyond the default width of 48, so a caller that passes text must also
  // pass a wider size.
  if (!text.empty()) Text(row, "Label", std::move(text), 24, Fill(56, 0, 0, 0), Align::Left);
  Toggle& toggle = AddToggle(row, tick, nullptr);
  toggle.look.pressedScale = 1;
  return toggle;
}

Slider& StepSlider(Object& parent, std::string name, int min, int max, const Where& where) {
  constexpr float kKnob = 38;
  Object& object = AddObject(parent, std::move(name), where.OrSized({360, 48}));
  // The track is one knob shorter than the slider, 322 of 360, so the knob's middle can reach
  // either end while its edges stay within the slider.
  const Placement along{.anchorMin = kLeft, .anchorMax = kRight, .size = {-kKnob, 14}};
  Object& track = Picture(object, "Track", WellFace(kRound), along).object();
  Slider& slider = AddSlider(object, track, min, max);
  slider.wholeNumbers = true;
  slider.knob = Picture(track, "Knob", RingedFace(Hue::Gold, 3), At(0, 0, kKnob, kKnob).From(kLeft)).object();
  // Set last, when the fill and the knob are in place, and without telling listeners, as the
  // player has not changed anything yet.
  slider.SetValueWithoutNotify(min);
  return slider;
}

Slider& ProgressBar(Object& parent, std::string name, float max, const Where& where) {
  const Box face = WellFace(kRound, kOutline.WithAlpha(0.55f), 1);
  Object& track = Picture(parent, std::move(name), face, where.OrSized({200, 14})).object();
  // The bar is its own track, so the slider and its fill hang on the same object.
  Slider& slider = AddSlider(track, track, 0, max);
  slider.MakeReadOnly();
  return slider;
}

TextField& Field(Object& parent, std::string name, std::string placeholder, const Where& where) {
  Object& box = Picture(parent, std::move(name), WellFace(12), where.OrSized({440, 56})).object();
  box.Add<Clip>();  // Whatever the player types, none of it is drawn outside the box.
  auto& field = box.Add<TextField>();
  field.focusLook = Picture(box, "Focus", WellFace(12, kGold, 2.5f), Fill()).object();
  const Placement inside = Fill(16, 4, 16, 4);
  // Hint and text share one box, so the words stay in line when one gives way to the other.
  Label& hint = Text(box, "Placeholder", std::move(placeholder), 24, inside, Align::Left);
  hint.color = kMuted.WithAlpha(0.7f);
  field.placeholder = hint.object();
  field.label = Text(box, "Text", "", 24, inside, Align::Left);
  return field;
}

ScrollView& List(Object& parent, std::string name, Vec2 cellSize, const Where& where, Vec2 spacing) {
  Object& view = AddObject(parent, std::move(name), where);
  view.Add<Clip>();
  // The strip starts with no height and hangs from its top edge, so fitHeight makes it grow
  // downwards as cells are added.
  Object& content = AddObject(view, "Content", TopStrip(0).Pivot(kTop));
  auto& grid = content.Add<GridLayout>();
  grid.cellSize = cellSize;
  grid.spacing = spacing;
  grid.padding = {0, 4};  // The clip would cut the cells' shadows off.
  grid.fitHeight = true;

  auto& scroll = view.Add<ScrollView>();
  scroll.content = content;
  // A rail 5 wide along the right edge and 8 shorter than the view, which leaves 4 free at each
  // end. The thumb is its child and so is placed relative to the rail.
  const Placement edge{
      .anchorMin = kBottomRight, .anchorMax = kTopRight, .position = {-3, 0}, .size = {5, -8}};
  const Box thumb{.top = kMuted.WithAlpha(0.6f), .radius = kRound};
  scroll.thumb = Picture(AddObject(view, "ScrollBar", edge), "Thumb", thumb, Fill()).object();
  return scroll;
}

}  // namespace theme
