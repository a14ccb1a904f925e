// The theme's backgrounds, panels, pictures and read-outs.
#include "app/theme/Palette.h"

namespace theme {
namespace {

Object& Surface(Object& parent, std::string name, const Box& face, const Where& where) {
  return Picture(parent, std::move(name), face, where).object();
}

// The edge is a child of the bar and is placed within it. A top bar therefore passes a bottom
// strip and a bottom bar a top strip, which puts the line on the side that faces the screen's
// middle.
Object& Bar(Object& parent, std::string name, const Where& where, const Placement& edge,
            const Box& edgeFace) {
  Object& bar = Surface(parent, std::move(name), {.top = Color::Hex(0x1d1247), .bottom = kNight}, where);
  Surface(bar, "Edge", edgeFace, edge);
  return bar;
}

// Keeps a coin and an amount together in the middle of their row, however long the amount is.
class CoinBesideAmount : public Layout {
 public:
  CoinBesideAmount(Object& coin, Label& amount) : coin_(coin), amount_(amount) {}

  void Arrange() override {
    const Vec2 row = object().Size();
    const float diameter = row.y * 0.85f;
    // The lead is the coin plus a gap of 0.18 of its diameter. The text's box gives up that much
    // width and moves right by half of it, so its right edge stays where it was and the coin's
    // room opens at the left.
    const float lead = diameter * 1.18f;
    Transform& text = amount_->object().transform;
    text.anchoredPosition.x = lead / 2;
    text.sizeDelta.x = -lead;

    // Measured after the box is narrowed, so that the width is that of the text as fitted beside
    // the coin. With no lines the width counts as 0.
    const Label::Setting& setting = amount_->SettingFor(amount_->object().Size());
    const float width = setting.lines.empty() ? 0 : setting.lines.front().size.x;
    coin_->transform.sizeDelta = {diameter, diameter};
    // Centres coin, gap and text as one group. In a row 80 high with text 120 wide, the diameter
    // is 68 and the lead 80.24: the coin's centre falls at -66.12, so the coin starts at -100.12
    // and the centred text ends at 100.12.
    coin_->transform.anchoredPosition.x = (diameter - lead - width) / 2;
  }

 private:
  Handle<Object> coin_;
  Handle<Label> amount_;
};

}  // namespace

Image& Picture(Object& parent, std::string name, Sprite sprite, const Where& where) {
  return AddObject(parent, std::move(name), where.OrSized({48, 48})).Add<Image>(std::move(sprite));
}

Image& Icon(Object& parent, std::string art, const Where& where) {
  // The name is copied into both arguments. Moving it into one could empty it for the other, as
  // the order in which arguments are evaluated is not fixed.
  return Picture(parent, art, Art{art}, where);
}

Object& Glow(Object& parent, const Where& where) { return Icon(parent, "glow", where).object(); }

Image& Backdrop(Object& parent) {
  return Picture(parent, "Backdrop", Box{.top = kViolet, .bottom = kNight, .radial = true}, Fill());
}

Object& TopBar(Object& parent) {
  return Bar(parent, "TopBar", TopStrip(kTopBarHeight), BottomStrip(2), FlatFace(Hue::Gold, 0));
}

Object& BottomBar(Object& parent, float landscapeHeight, float portraitHeight) {
  return Bar(parent, "BottomBar", {BottomStrip(landscapeHeight), BottomStrip(portraitHeight)}, TopStrip(2),
             {.top = kOutline, .bottom = kViolet});
}

Object& Panel(Object& parent, std::string name, const Where& where) {
  Box face = PanelFace(16, kOutline, 1.5f);
  face.shadow = 3;
  return Surface(parent, std::move(name), face, where);
}

Object& Well(Object& parent, std::string name, const Where& where) {
  return Surface(parent, std::move(name), WellFace(12, kOutline.WithAlpha(0.55f), 1), where);
}

Label& Readout(Object& parent, std::string name, std::string caption, const Where& where) {
  // The box's name is built from a copy, so `name` is still whole when it moves into the value's
  // label below.
  Object& well = Surface(parent, name + "Box", WellFace(14), where.OrSized({188, 72}));
  Caption(well, "Caption", std::move(caption), 18, Band(0.57f, 0.92f, 8));
  return Title(well, std::move(name), "0", 33, Band(0.05f, 0.6f, 8));
}

Label& CoinAmount(Object& parent, const Where& where) {
  Object& row = AddObject(parent, "CoinAmount", where.OrSized({320, 80}));
  Object& coin = Icon(row, "coin", At(0, 0)).object();
  Label& amount = Title(row, "Amount", "0", 56, Fill());
  // Added last because it needs both children. It sets the coin's size and its x from the row's
  // height, which is why the coin is placed above without a size.
  row.Add<CoinBesideAmount>(coin, amount);
  return amount;
}

Label& Badge(Object& parent, std::string name, const Where& where) {
  Object& disc = Surface(parent, std::move(name), RingedFace(Hue::Red, 2), where.OrSized({30, 30}));
  return FaceText(disc, "Count", "", 18, Fill(4, 2, 4, 2), Hue::Red);
}

Object& Frame(Object& root, std::string title, Vec2 size) {
  Box face = PanelFace(28, kGold, 3);
  face.shadow = 6;
  Image& panel = Picture(root, "Panel", face, At(0, 0, std::min(size.x, 680.f), std::min(size.y, 680.f)));
  panel.blocksInput = true;
  Object& frame = panel.object();
  // The plate and the corner button stand out over the edge.
  frame.Add<FitToParent>().margin = {24, 40};

  Box plateFace = Face(Hue::Gold, kRound);
  plateFace.gloss = 0.2f;
  // The title's length is read here, before the title is moved into the label. A frame 600 wide
  // asks for 450: a title of more than 16 bytes gets that, a shorter one is held at 380.
  const float plateWidth = std::clamp(size.x - 150, 200.f, title.size() > 16 ? 480.f : 380.f);
  Object& plate = Surface(frame, "Plate", plateFace, At(0, -16, plateWidth, 64).From(kTop));
  FaceText(plate, "Title", std::move(title), 34, Fill(24, 6, 24, 6), Hue::Gold).style.font = Font::Title;
  return frame;
}

Image& Emblem(Object& frame, Sprite picture) {
  // The light reaches from 18 to 218 below the frame's top and so overlaps the plate, which ends
  // at 48. Going first among the siblings keeps it beneath the plate and the picture.
  Glow(frame, At(0, -118, 380, 200).From(kTop)).SetAsFirstSibling();
  return Picture(frame, "Emblem", std::move(picture), At(0, -118, 100, 100).From(kTop));
}

}  // namespace theme
