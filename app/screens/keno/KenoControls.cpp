/*
 * Builds the controls of a keno screen and stores them in the scene component. The HUD comes
 * first, with the buttons for betting, picking and starting. Screens with several cards then add
 * tabs for changing the view and buttons that act on all cards, and these find their place through
 * the HUD's erase button or the control card. Bar buttons mostly raise events through small
 * components of their own, while the tabs and the "all" buttons call the scene directly.
 */
#include "app/screens/keno/KenoControls.h"

#include "app/screens/Hud.h"
#include "app/screens/Stretch.h"
#include "app/screens/keno/KenoBalls.h"
#include "app/screens/keno/KenoLayout.h"
#include "app/widgets/GameControls.h"
#include "games/keno/controls/KenoButtons.h"
#include "games/keno/controls/SpinButton.h"
#include "games/videopoker/controls/VideoPokerControls.h"

namespace Dervanto {
namespace {

// The four buttons that work on a card: between speed and spin in landscape, and a row of their own in
// portrait.
Where CardButtonSlot(int index) {
  // Slot 3 lies at -230 + 3 * 166 = 268 in landscape and at -261 + 3 * 174 = 261 in portrait. The
  // steps leave 14 and 10 between neighbours.
  const auto slot = static_cast<float>(index);
  return AcrossScreen(At(-230 + 166 * slot, 0, 152, 68), At(-261 + 174 * slot, 54, 164, 72));
}

// A button that raises its event through a component of that type.
template <class Control>
Button& AddControl(Object& parent, std::string name, std::string text, const Where& where,
                   void (Control::*raise)()) {
  // The component's type is deduced from the method passed in. It is added to the button's own
  // object.
  Button& button = theme::TextButton(parent, std::move(name), std::move(text), where);
  return button.OnPress(button.object().Add<Control>(), raise);
}

// Adds the button that takes both a click and a hold. SpinButton hears of the press, of the
// pointer leaving and of the click through separate events.
Button& AddStartButton(Object& bar) {
  Button& button =
      theme::MainButton(bar, "StartButton", "Spin", AcrossScreen(At(496, 0, 240, 80), At(214, -44, 258, 96)));
  Object& object = button.object();
  auto& spin = object.Add<SpinButton>();
  spin.buttonLabel = theme::LabelOf(button);
  spin.autoSpinLabel = theme::AddSubtitle(button, "Hold For Auto");
  spin.autoSpinLabel->style.size = 19;

  Object& track = AddObject(object, "HoldTrack", Share(0.06f, 0.93f, 0.88f, 0.06f));
  // The pivot at the left keeps that edge in place when the gauge's width is scaled.
  spin.holdGauge =
      theme::Picture(track, "HoldGauge", Box{.top = theme::kGold, .radius = 3}, Fill().Pivot(kLeft)).object();

  auto& pointer = object.Add<PointerEvents>();
  // Only the press is passed on. A release does nothing here, and a click reaches OnClicked by the
  // button's own event.
  pointer.pressed.Listen(spin, [&spin](bool down) {
    if (down) spin.OnPressDown();
  });
  // Only leaving the button matters, so entering it is ignored.
  pointer.hovered.Listen(spin, [&spin](bool over) {
    if (!over) spin.OnMoveOff();
  });
  return button.OnPress(spin, &SpinButton::OnClicked);
}

// Adds the tab for the control view and one for each card. It reads kenoCards, so the cards must
// be in place before it is called.
void AddCardTabs(Object& table, KenoScene& keno) {
  Object& tabs = AddObject(table, "CardTabs", kCardTabs);
  auto& group = tabs.Add<ToggleGroup>();
  const int cards = static_cast<int>(keno.kenoCards.size());

  // The tab of the control view is two cells wide. In portrait, twenty cards take two rows.
  const auto cell = [cards](int index, int rows) {
    // Two more than the cards, because the first tab fills two cells. Four cards in one row give 6
    // columns, and twenty in two rows give 11. The sum must divide evenly by the rows, or the last
    // tabs would fall outside.
    const int columns = (cards + 2) / rows;
    // Tabs after the first move on by one cell to make room for it. With twenty cards in two rows,
    // index 9 is cell 10, the end of the first row, and index 10 is cell 11, the start of the
    // second.
    const int first = index == 0 ? 0 : index + 1;
    const Vec2 size{1.f / static_cast<float>(columns), 1.f / static_cast<float>(rows)};
    return Share(size.x * static_cast<float>(first % columns), size.y * static_cast<float>(first / columns),
                 size.x * (index == 0 ? 2 : 1), size.y, {4, rows > 1 ? 4.f : 2.f});
  };

  for (int index = 0; index <= cards; ++index) {
    // The first tab becomes card -1, which stands for the control view from here on.
    const int card = index - 1;
    const std::string text = card < 0 ? "ALL" : CardLetter(card);
    Toggle& tab =
        theme::Tab(tabs, "Tab" + text, text, group, {cell(index, 1), cell(index, cards > 10 ? 2 : 1)});
    tab.object().GetInChildren<Label>(Object::Search::All)->style.size = cards > 10 ? 24 : 30;
    if (card >= 0) {
      theme::Picture(tab.object(), "Stripe", Box{.top = CardColor(card), .radius = 3},
                     Share(0.24f, 0.82f, 0.52f, 0.09f));
    }
    // A change of tab can also report the old one going off, so only "on" selects a view. The card
    // is captured by value because the loop moves on.
    tab.onValueChanged.Listen(keno, [&keno, card](bool on) {
      if (on && card < 0) keno.OnSwitchSelect();
      if (on && card >= 0) keno.OnCardSelect(card);
    });
    // The control view's tab is at index 0, so the tab of card n is at n + 1.
    keno.cardButtons.push_back(tab);
  }
}

// With four cards these stand under the control card's rows. With twenty the rows need that room, and each
// takes the place of the button that does the same for one card.
void AddAllButtons(KenoScene& keno) {
  // Needs the HUD when the buttons go in the bar, and the control card when they go under its
  // rows. The pointers are used without a check.
  const bool inBar = keno.kenoCards.size() > 4;
  Object& parent =
      inBar ? *keno.eraseButton->object().parent() : *keno.controlCard->object().FindChild("Rows");
  const auto add = [&](int slot, const char* name, const char* text,
                       void (KenoScene::*handler)()) -> Button& {
    // Starts at 0.79, just below the four payout rows, which end at 0.77.
    const Where underRows = Share(static_cast<float>(slot) / 3, 0.79f, 1.f / 3, 0.2f, {6, 0});
    Button& button =
        theme::TextButton(parent, name, text, inBar ? CardButtonSlot(slot) : underRows, theme::Hue::Teal);
    theme::LabelOf(button).style.size = 23;
    theme::AddSubtitle(button, "ALL CARDS");
    // In the bar they share slots with the buttons for one card, so they start hidden there. Under
    // the rows they can show from the start.
    button.object().SetActive(!inBar);
    return button.OnPress(keno, handler);
  };
  keno.eraseAllButton = add(0, "EraseAll", "ERASE", &KenoScene::OnEraseAll);
  keno.quikPickAllButton = add(1, "QuickPickAll", "QUICK PICK", &KenoScene::OnQuikPickAll);
  keno.betOneAllButton = add(2, "BetOneAll", "BET ONE", &KenoScene::OnBetOneAll);
}

}  // namespace

Object& AddKenoHud(const Scene& scene, KenoScene& keno, const KenoMode& mode) {
  const HudParts hud =
      AddHud(scene, fmt::format("{}Hud", mode.gameName), fmt::format("{} KENO", mode.title), HudKind::Keno);
  keno.kenoHud = hud.root;
  keno.buyCreditsButton = hud.buy;
  keno.menuButton = AddMenuButton(hud.bar);

  Object& bar = theme::BottomBar(hud.root);
  keno.betControlButton =
      AddBetPerCreditButton(bar, AcrossScreen(At(-551, 0, 130, 68), At(-281, -44, 124, 84)));
  // Looks inside the button just made, so it must come after it.
  keno.betAmount = BetAmountLabelOf(*keno.betControlButton);
  keno.speedButton = AddSpeedButton(bar, AcrossScreen(At(-396, 0, 152, 68), At(-139, -44, 140, 84)));
  keno.eraseButton = AddControl(bar, "Erase", "ERASE", CardButtonSlot(0), &EraseButton::OnClick);
  keno.quikPickButton =
      AddControl(bar, "QuickPick", "QUICK PICK", CardButtonSlot(1), &QuikPickButton::OnClick);
  keno.betOneButton = AddControl(bar, "BetOne", "BET ONE", CardButtonSlot(2), &VideoPokerBetControl::OnBet1);
  keno.betMaxButton = AddControl(bar, "BetMax", "BET MAX", CardButtonSlot(3), &BetMaxButton::OnClick);
  keno.betOneButton->sound = keno.betMaxButton->sound = "bet";
  keno.quikPickButton->sound = "select";
  keno.startButton = AddStartButton(bar);

  // The top bar has no room for it in portrait.
  keno.hotColdButton =
      AddControl(hud.root, "HotCold", "HOT / COLD",
                 {At(202, -33, 140, 46).From(kTopLeft), Across(At(8, 62, 134, 84).From(kBottom), 720)},
                 &HotColdButton::OnMenuClick);
  return hud.root;
}

void AddCardControls(Object& table, KenoScene& keno) {
  AddCardTabs(table, keno);
  AddAllButtons(keno);
}

}  // namespace Dervanto
