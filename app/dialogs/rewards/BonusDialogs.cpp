/*
 * Lays out the bonus dialogs, from the welcome gift to the one for a player out of coins. Several
 * share RewardPanel, which sets a picture over fixed places for an amount, its worth and the
 * buttons. Builders wire the presses and hand labels, buttons and windows to the dialog's
 * component. The daily bonus stacks its stages on one panel, with idle showing and the spin,
 * result and total windows hidden until the component needs them.
 */
#include "app/dialogs/rewards/BonusDialogs.h"

#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/theme/Palette.h"
#include "app/widgets/BonusButtons.h"
#include "app/widgets/RewardArt.h"
#include "app/widgets/Wheel.h"
#include "framework/core/AppSpecificConstants.h"
#include "rewards/bonuses/BonusWheels.h"
#include "rewards/bonuses/DailyBonusDialog.h"
#include "rewards/bonuses/HourlyBonusDialogs.h"
#include "rewards/bonuses/WelcomeDialog.h"
#include "rewards/store/OutOfCoinsDialog.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;
using theme::AtFoot;
using theme::Hue;

// A picture in its glory, over room for an amount (at -44), its worth (at -108) and a row of buttons.
Object& RewardPanel(Object& root, std::string title, std::string art) {
  Object& panel = theme::DialogPanel(root, std::move(title), {580, 520});
  AddGlory(panel, std::move(art), At(0, 104, 300, 300));
  // The picture was added after the plate and would cover it, so the plate is moved to the front
  // again.
  panel.FindChild("Plate")->SetAsLastSibling();
  return panel;
}
// The picture reaches down to -46 and the amount up to -4, so they overlap; the amount is added
// later and lies on top. The worth starts at -90, below the amount's end at -84.
constexpr Placement kAmountPlace = At(0, -44, 520, 80);
constexpr Placement kWorthPlace = At(0, -108, 520, 36);

// Searches by name, so the new order of children in RewardPanel doesn't matter.
Label& TitleOf(Object& panel) { return *panel.FindChild("Title")->Get<Label>(); }

// What a press does is left to the caller, since the dialogs collect in different ways.
Button& AddCollectButton(Object& parent, const Where& where) {
  Button& button = theme::MainButton(parent, "Collect", "COLLECT", where);
  theme::Sheen(button.object());
  return button;
}

Button& AddVideoButton(Object& parent, std::string name, std::string text, const Where& where) {
  Button& button = theme::TextButton(parent, std::move(name), std::move(text), where, Hue::Teal);
  AddPictureAndSubtitle(button, "video", 46, "WATCH A VIDEO");
  return button;
}

Button& AddDoubleButton(Object& parent, const Where& where) {
  return AddVideoButton(parent, "Double", "DOUBLE IT", where);
}

// A note in a corner beside the daily wheel.
void AddWheelNote(Object& panel, float x, std::string heading, std::string text) {
  // The text keeps to the outer side, away from the wheel: a note at -209 spans -284 to -134 and
  // is aligned left, and one at 209 mirrors it.
  const Align align = x < 0 ? Align::Left : Align::Right;
  theme::Text(panel, "NoteHeading", std::move(heading), 20, At(x, -120, 150, 26), align).color = theme::kGold;
  theme::Caption(panel, "Note", std::move(text), 17, At(x, -142, 150, 22), align);
}

// Spin and Stop share one place, so the player presses the same spot twice. One has to be hidden
// while the other shows.
void AddDailyControls(Object& panel, DailyBonusDialog& dialog) {
  constexpr Placement kPlace = At(0, -284, 260, 68);
  Object& idle = AddObject(panel, "Idle");
  Button& spin = theme::MainButton(idle, "Spin", "SPIN", kPlace).OnPress(dialog, &DailyBonusDialog::OnSpin);
  theme::Sheen(spin.object());
  theme::Pulse(spin);
  // A child of `idle` and not of the panel, so hiding the idle controls takes away the way to
  // close as well.
  theme::CloseButton(idle);
  dialog.idleControls = idle;

  Object& stop = theme::MainButton(panel, "Stop", "STOP", kPlace, Hue::Red)
                     .OnPress(dialog, &DailyBonusDialog::OnStop)
                     .object();
  stop.SetActive(false);
  dialog.spinControls = stop;
}

void AddDailyResult(Object& panel, DailyBonusDialog& dialog) {
  Object& result = AddObject(panel, "Result");
  result.SetAsFirstSibling();  // The rays shine from behind the wheel.
  AddRays(result, At(0, 56, 560, 560));
  // The whole result goes behind the wheel, so the cheer sits at -284, in the place of the Spin
  // and Stop buttons, where the wheel doesn't cover it.
  theme::Title(result, "Cheer", "YOU WIN!", 46, At(0, -284, 400, 60));
  theme::Sparkle(result, At(-128, -268), 0.1f);
  theme::Sparkle(result, At(130, -296), 0.9f);
  SoundsOnShowing(result, "win_small");
  result.SetActive(false);
  dialog.resultWindow = result;
}

void AddDailyTotal(Object& panel, DailyBonusDialog& dialog) {
  // Over the wheel alone, so that the three parts of the total stay readable below it.
  constexpr Placement kPlace = At(0, 62, 588, 432);
  // A dark layer of the same size as the total, made before it so as to lie beneath. It starts
  // clear and inactive, so that it can be faded in.
  dialog.PopupLayer = theme::Picture(panel, "PopupLayer", Box{.top = theme::kNight, .radius = 22}, kPlace);
  dialog.PopupLayer->color.a = 0;
  dialog.PopupLayer->object().SetActive(false);

  Object& total = theme::Picture(panel, "Total", theme::PanelFace(22, theme::kGold, 2), kPlace).object();
  AddGlory(total, "coins_5", At(0, 104, 220, 220));
  dialog.totalValue = TicksAsItCounts(theme::CoinAmount(total, At(0, -14, 480, 80)));
  // Needs the label itself, so `totalValue` has to be set first.
  AddWorth(total, *dialog.totalValue, At(0, -76, 480, 36));
  Label& doubled = theme::Text(total, "Doubled", "DOUBLED BY A VIDEO", 24, At(0, 40, 480, 32));
  doubled.color = theme::kGold;
  // Hidden until the dialog shows that a video has doubled the total.
  doubled.object().SetActive(false);
  dialog.doubledMark = doubled.object();
  // One Collect in the middle, for when there is no doubling on offer. The next two buttons are
  // the other set: at -130 and 130 with a width of 244, they stand side by side with 16 between
  // them. The sets overlap, so one of them must be hidden. Both Collect buttons have the same name
  // and are told apart by these fields.
  dialog.collectButton = AddCollectButton(total, AtFoot()).OnPress(dialog, &DailyBonusDialog::OnCollect);
  dialog.normalCollectButton =
      AddCollectButton(total, AtFoot(130, 244)).OnPress(dialog, &DailyBonusDialog::OnCollect);
  dialog.doubleButton =
      AddDoubleButton(total, AtFoot(-130, 244)).OnPress(dialog, &DailyBonusDialog::OnDoubleBonus);
  SoundsOnShowing(total, "win_big");
  total.SetActive(false);
  dialog.totalWindow = total;
}

}  // namespace

// The worth is written from the configured award when the dialog is built, while the amount's
// label goes to the component.
void BuildWelcomeDialog(Object& root) {
  Object& panel = RewardPanel(root, "WELCOME!", "gift");
  auto& dialog = root.Add<WelcomeDialog>();
  dialog.welcomeTitle = TitleOf(panel);
  dialog.amountLabel = theme::CoinAmount(panel, kAmountPlace);
  theme::Text(panel, "Worth",
              fmt::format("A gift of {} in play money to get you started", CashText(Config::AppWelcomeAward)),
              26, kWorthPlace);
  theme::Pulse(AddCollectButton(panel, AtFoot()).OnPress(dialog, &WelcomeDialog::OnCollect));
}

void BuildBonusReadyDialog(Object& root) {
  Object& panel = RewardPanel(root, "HOURLY BONUS", "coins_3");
  root.Add<BonusReadyDialog>().description = theme::Title(panel, "Description", "", 32, kAmountPlace);
  theme::Text(panel, "Worth", WorthText(Config::HourlyBonusAmount), 26, kWorthPlace);
  SoundsOnShowing(panel, "bonus");

  auto& system = root.Add<BonusSystem>();
  system.normalBonusButton = AddCollectButton(panel, AtFoot());
  // Collect has no OnPress of its own here: MakeBonusButton joins it to the bonus system. The
  // dialog that offers to double is referred to by name, so that name has to match.
  MakeBonusButton(*system.normalBonusButton, system).doubleDialog = Template::Named("DoubleBonusDialog");
  theme::CloseButton(panel);
}

void BuildDoubleBonusDialog(Object& root) {
  Object& panel = RewardPanel(root, "DOUBLE YOUR BONUS?", "coins_4");
  auto& dialog = root.Add<DoubleBonusDialog>();
  dialog.chipAmount = theme::CoinAmount(panel, kAmountPlace);
  // Both figures come from the same constant, the second at twice the first, so they hold as long
  // as OnCollect and OnDoubleBonus pay those amounts.
  theme::Text(panel, "Worth",
              fmt::format("Take {} now, or watch a video to get {}", CashText(Config::HourlyBonusAmount),
                          CashText(2 * Config::HourlyBonusAmount)),
              26, kWorthPlace);
  SoundsOnShowing(panel, "win_small");
  // With Collect at 134, two buttons of 252 span -260 to 260, with 16 between them.
  AddDoubleButton(panel, AtFoot(-134, 252)).OnPress(dialog, &DoubleBonusDialog::OnDoubleBonus);
  AddCollectButton(panel, AtFoot(134, 252)).OnPress(dialog, &DoubleBonusDialog::OnCollect);
}

// The order of the parts sets what covers what. The wheel and its notes come first, the result
// moves itself behind them, the total is added last to cover the wheel, and the plate is then
// raised above it all.
void BuildDailyBonusDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "DAILY BONUS", {660, 676});
  auto& dialog = root.Add<DailyBonusDialog>();
  dialog.wheel = AddWheel<DailyBonusWheel>(panel, DailyBonusWheel::kWedgeCount, At(0, 56));
  AddWheelNote(panel, -209, "100 COINS", "are worth " + CashText(100));
  AddWheelNote(panel, 209, fmt::format("+{} COINS", Config::DailyBonusLoyaltyMultiplier),
               "for each day in a row");
  // The three parts of the total stand in a row at -198, below the total's window, which ends at
  // -154.
  dialog.spinValue = TicksAsItCounts(theme::Readout(panel, "WheelValue", "WHEEL", At(-200, -198)));
  dialog.friendValue = TicksAsItCounts(theme::Readout(panel, "FriendValue", "FRIENDS", At(0, -198)));
  dialog.loyaltyValue = TicksAsItCounts(theme::Readout(panel, "StreakValue", "STREAK", At(200, -198)));
  AddDailyControls(panel, dialog);
  AddDailyResult(panel, dialog);
  AddDailyTotal(panel, dialog);
  panel.FindChild("Plate")->SetAsLastSibling();
}

void BuildVideoAwardDialog(Object& root) {
  Object& panel = RewardPanel(root, "THANK YOU!", "coins_2");
  auto& dialog = root.Add<VideoAwardDialog>();
  dialog.titleLabel = TitleOf(panel);
  dialog.summaryLabel = theme::Title(panel, "Summary", "Your reward", 44, kAmountPlace);
  theme::Text(panel, "Worth", WorthText(Config::VideoBonusAmount), 26, kWorthPlace);
  SoundsOnShowing(panel, "win_small");
  // Closes this dialog on a press. The component also holds the button, so that it can act on it.
  dialog.watchAnotherButton =
      theme::ClosesDialog(AddVideoButton(panel, "WatchAnother", "ONE MORE", AtFoot(-134, 252)));
  // Collect just closes here, with no method of the dialog attached, so it is given its own sound.
  theme::ClosesDialog(AddCollectButton(panel, AtFoot(134, 252))).sound = "collect";
  theme::CloseButton(panel);
}

void BuildOutOfCoinsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "OUT OF COINS", {600, 640});
  root.Add<OutOfCoinsDialog>();
  AddGlory(panel, "coins_6", At(0, 178, 230, 230));
  panel.FindChild("Plate")->SetAsLastSibling();
  theme::Text(panel, "Advice", "Lower your bet, or top up and play on.", 27, At(0, 72, 540, 38));
  Button& store = theme::MainButton(panel, "OpenStore", "BUY COINS", At(0, 4, 500, 72), Hue::Gold);
  // OpensDialog gives the button back, so the sheen goes on the same object.
  theme::Sheen(theme::OpensDialog(store, "PurchaseDialog", "out_of_coins").object());

  theme::Caption(panel, "FreeCaption", "OR GET SOME FOR FREE", 21, At(0, -68, 500, 30));
  AddHourlyBonus(panel, At(0, -134, 500, 80));
  // A payer has no video button, and the daily one then takes the whole row.
  Object& row = AddObject(panel, "FreeRow", At(0, -232, 500, 76));
  // Starts on the whole row; the watcher below narrows it when the video button shows.
  const Handle<Object> daily = AddDailyBonus(row, Fill());
  const Handle<Object> video = AddWatchVideo(row, At(129, 0, 242, 76));
  // With the video, the daily button spans -250 to -8 and the video 8 to 250, which fills the row
  // of 500. The handle is captured by value and tested first, because the button may be gone when
  // the watcher calls.
  row.Add<ShowingWatcher>(video, [daily](bool /*landscape*/, bool withVideo) {
    if (daily) Place(*daily, withVideo ? At(-129, 0, 242, 76) : Fill());
  });
  theme::CloseButton(panel);
}

}  // namespace Dervanto
