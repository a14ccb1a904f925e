/*
 * Lays out two dialogs of choices. In the first, chips call the dialog with an amount fixed when
 * they are built, and one mark is shared among them. In the second, card backs and colours are
 * toggles in two groups, each with its own mark, and a slider and a switch set the play. Starting
 * choices are set without notice, and the listeners then pass later changes to the dialog.
 */
#include "app/dialogs/TableDialogs.h"

#include <array>

#include "app/screens/poker/CardArt.h"
#include "app/theme/Dialog.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/controls/VideoPokerSpeedButton.h"
#include "games/videopoker/lobby/BetDenomSelectDialog.h"
#include "games/videopoker/lobby/CustomizeDialog.h"

namespace Dervanto {
namespace {

using Defaults = DefaultAppSpecificConstants;

// `name` is both the name of the swatch's object and the label on it.
struct TableColor {
  const char* name;
  Color color;
};
// The default colour has to stay first, because the dialog starts with index 0 chosen.
constexpr std::array<TableColor, 6> kTableColors{{{"Green", Defaults::VideoPokerDefaultBackgroundColor},
                                                  {"Blue", Color::Hex(0x1c50d8)},
                                                  {"Red", Color::Hex(0xa8142a)},
                                                  {"Purple", Color::Hex(0x6428b8)},
                                                  {"Teal", Color::Hex(0x0a8490)},
                                                  {"Slate", Color::Hex(0x464c60)}}};

// The x of item `index` in a centred row of `count`.
float InRow(std::size_t index, std::size_t count, float pitch) {
  // Six items at a pitch of 102 run from -255 to 255; with five, index 2 falls on 0. The index
  // becomes a float before the subtraction, so that the left half comes out negative. `count` must
  // be at least 1.
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

// A hidden gold frame with a tick, for whichever of several things is chosen.
Object& AddChosenMark(Object& parent, float radius) {
  // Fill(-4) puts the frame 4 outside its parent, so a border of 4 surrounds the picture and
  // doesn't cover it. `radius` should allow for that: a swatch with corners of 12 asks for 16.
  const Box frame{.top = Color::Clear(), .radius = radius, .border = theme::kGold, .borderWidth = 4};
  Object& mark = theme::Picture(parent, "Chosen", frame, Fill(-4)).object();
  Object& disc =
      theme::Picture(mark, "Disc", theme::Face(theme::Hue::Gold, 15), At(-7, -7, 28, 28).From(kTopRight))
          .object();
  theme::Icon(disc, "check", Fill(5)).color = theme::kInk;
  mark.SetActive(false);
  return mark;
}

// Makes the picture itself the toggle, with the mark as its look when on.
Toggle& AddChoice(Image& picture, ToggleGroup& group, float radius, bool on) {
  auto& toggle = picture.object().Add<Toggle>();
  toggle.sound = "select";
  toggle.onLook = AddChosenMark(picture.object(), radius);
  toggle.SetGroup(group);
  // Without notice, so that building the dialog doesn't count as a choice by the player.
  toggle.SetOnWithoutNotify(on);
  return toggle;
}

// The caption's centre is 26 above the row's top edge, which leaves 12 between them: a row at 122
// with a height of 92 has its caption at 194. `name` is read for the caption first and moved away
// last.
ToggleGroup& AddChoiceRow(Object& panel, std::string name, std::string caption, float y, float height) {
  theme::Caption(panel, name + "Caption", std::move(caption), 22, At(0, y + height / 2 + 26, 600, 28),
                 Align::Left);
  return AddObject(panel, std::move(name), At(0, y, 600, height)).Add<ToggleGroup>();
}

}  // namespace

void BuildBetDenomSelectDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "BET PER CREDIT", {660, 420});
  auto& dialog = root.Add<BetDenomSelectDialog>();
  theme::Text(panel, "Question", "What is one credit worth?", 26, At(0, 120, 560, 36));

  // Adds one round chip: a radius of 45 on a face of 90. `coins` is the bet as the dialog compares
  // it, while `text` is what the player reads.
  const auto addChip = [&](int coins, std::string text, Vec2 center, theme::Hue hue) -> Button& {
    Box face = theme::Face(hue, 45);
    face.gloss = 0;
    Button& button =
        theme::PlainButton(panel, fmt::format("Bet{}", coins), face, At(center.x, center.y, 90, 90));
    button.sound = "bet";
    theme::Icon(button.object(), "chip_rim", Fill());
    theme::Text(button.object(), "Label", std::move(text), 30, Fill(17)).style.shadow = 2;
    // The two lists grow together: the button at an index has its value at the same index of the
    // other.
    dialog.amountButtons.push_back(button);
    dialog.amountButtonValues.push_back(coins);
    return button;
  };
  for (std::size_t i = 0; i < kCentBets.size(); ++i) {
    const int cents = kCentBets[i];
    // `cents` is copied because it ends with this turn of the loop. The dialog is captured by
    // reference and has to outlive the button.
    addChip(cents, fmt::format("{}¢", cents), {InRow(i, kCentBets.size(), 102), 38}, theme::Hue::Teal)
        .OnPress(dialog, [&dialog, cents] { dialog.setBetCents(cents); });
  }
  for (std::size_t i = 0; i < kDollarBets.size(); ++i) {
    const int dollars = kDollarBets[i];
    // The multiplier puts the dollar bets in the same unit as the cent bets above, while the press
    // still passes whole dollars. Bets under 10 dollars are blue, and from 10 up they are red.
    addChip(dollars * Defaults::BET_AMOUNT_MULTIPLIER, fmt::format("${}", dollars),
            {InRow(i, kDollarBets.size(), 102), -70}, dollars < 10 ? theme::Hue::Blue : theme::Hue::Red)
        .OnPress(dialog, [&dialog, dollars] { dialog.setBetDollars(dollars); });
  }
  // One mark for all the chips, handed to the dialog, where the toggles below have one each. With
  // 4 more on each side of a chip it is 98 across, so a radius of 50 makes it round.
  dialog.currentMark = AddChosenMark(panel, 50);
  theme::Caption(panel, "Note", "Applies to both keno and video poker.", 21, At(0, -162, 560, 30));
  theme::CloseButton(panel);
}

void BuildCustomizeDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "TABLE STYLE", {670, 560});
  auto& dialog = root.Add<CustomizeDialog>();

  ToggleGroup& backs = AddChoiceRow(panel, "CardBacks", "CARD BACK", 122, 92);
  const std::vector<CardSprite> pictures = CardBacks();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto& [name, sprite] = pictures[i];
    // Cards of 65 at a pitch of 76.5 leave 11.5 between them. Eight span 600.5, which is all that
    // the row of 600 can take.
    Image& picture =
        theme::Picture(backs.object(), name, sprite, At(InRow(i, pictures.size(), 76.5f), 0, 65, 90));
    // The starting back is matched by name, not by position, so the pictures may be reordered.
    Toggle& toggle = AddChoice(picture, backs, 10, name == Defaults::VideoPokerDefaultBackStyle);
    toggle.onValueChanged.Listen(dialog, [&dialog, &toggle](bool on) {
      // A toggle also reports when it goes off, as when another is chosen; that isn't a selection.
      if (on) dialog.OnCardBackSelect(toggle);
    });
  }
  dialog.cardBackGroup = backs;

  ToggleGroup& colors = AddChoiceRow(panel, "TableColors", "TABLE COLOUR", -14, 64);
  for (std::size_t i = 0; i < kTableColors.size(); ++i) {
    const auto& [name, color] = kTableColors[i];
    // The face is neutral and the image's colour tints it, so one box serves for all six swatches.
    const Box cloth{.bottom = Color::Hex(0xa0a0a0), .radius = 12};
    // Six swatches of 90 at a pitch of 102 span exactly the 600 of the row; a seventh would need a
    // smaller pitch.
    Image& swatch =
        theme::Picture(colors.object(), name, cloth, At(InRow(i, kTableColors.size(), 102), 0, 90, 62));
    swatch.color = color;
    theme::Text(swatch.object(), "Label", name, 20, Fill(6)).style.shadow = 1;
    Toggle& toggle = AddChoice(swatch, colors, 16, i == 0);
    // This listener ignores the new state and passes the toggle on for either change.
    toggle.onValueChanged.Listen(dialog, [&dialog, &toggle] { dialog.OnBackgroundColorSelect(toggle); });
  }
  dialog.backgroundColorGroup = colors;

  Object& play = theme::Well(panel, "Play", At(0, 106, 600, 152).From(kBottom));
  theme::Text(play, "SpeedCaption", "Deal speed", 26, At(-214, 35, 128, 36), Align::Left);
  // The steps of the speed button, which keno plays too; a faster one stored by an older slider shows as the
  // fastest of these.
  dialog.dealSpeedSetting =
      theme::StepSlider(play, "DealSpeed", 0, VideoPokerSpeedButton::MaxDealSpeedSetting, At(8, 35, 310, 48));
  dialog.dealSpeedSetting->onValueChanged.Listen(dialog, &CustomizeDialog::OnDealSpeedSelect);
  // Starts blank for the dialog to write the chosen speed beside the slider.
  dialog.dealSpeedValueLabel = theme::Title(play, "DealSpeedValue", "", 26, At(224, 35, 120, 36));

  dialog.doubleUpGameSetting =
      theme::Switch(play, "DoubleUpSetting", "Offer double-up after a win", At(0, -35, 556, 56));
  dialog.doubleUpGameSetting->onValueChanged.Listen(dialog, &CustomizeDialog::OnDoubleUpGameSetting);
  theme::CloseButton(panel);
}

}  // namespace Dervanto
