/*
 * Builds the hourly, daily and video bonus buttons, each in a slot object that is returned to the
 * caller. The component that runs the bonus sits on the slot, and the buttons call into it or into
 * a BonusButton of their own. The three hourly buttons share one BonusSystem, which is given a
 * reference to each of them. The looks for ready and waiting are built here and handed to the
 * components as fields.
 */
#include "app/widgets/BonusButtons.h"

#include "app/theme/Effects.h"
#include "app/widgets/RewardArt.h"
#include "app/widgets/Rewards.h"
#include "framework/core/AppSpecificConstants.h"
#include "rewards/bonuses/DailyBonus.h"

namespace Dervanto {
namespace {

using theme::Hue;

// Gives a button that fills its parent the text size of one in the lobby's bar.
Button& BarButton(Object& parent, std::string name, std::string text, Hue hue, float textSize) {
  Button& button = theme::TextButton(parent, std::move(name), std::move(text), Fill(), hue);
  theme::LabelOf(button).style.size = textSize;
  return button;
}

Button& HourlyButton(Object& slot, Hue hue, std::string art, std::string subtitle) {
  // The text starts empty, as the BonusButton that AddTimer attaches is given this label to write
  // on.
  Button& button = BarButton(slot, "HourlyBonus", "", hue, 36);
  theme::LabelOf(button).style.font = Font::Title;
  AddPictureAndSubtitle(button, std::move(art), 58, std::move(subtitle));
  return button;
}

// Wires everything but the press, so that the caller can choose what a press does: MakeBonusButton
// binds OnCollect, the speed-up button OnSpeedUp.
BonusButton& AddTimer(Button& button, BonusSystem& system) {
  auto& bonus = button.object().Add<BonusButton>();
  bonus.buttonLabel = theme::LabelOf(button);
  bonus.bonusSystem = system;
  bonus.bonusDoober = CoinPickUpTemplate();
  bonus.reviewDialog = Template::Named("ReviewPrePromtDialog");
  return bonus;
}

// Green with coins while the bonus is ready; violet with a clock while it counts down.
Button& AddNormalButton(Object& slot, BonusSystem& system) {
  Button& button = HourlyButton(slot, Hue::Violet, "clock", "HOURLY BONUS");
  // Found by the name of the art passed just above. The two must stay equal, since the result is
  // dereferenced at once.
  Object& clock = *button.object().FindChild("clock");
  Object& ready = theme::Picture(button.object(), "Ready", theme::Face(Hue::Green), Fill()).object();
  // The green face fills the whole button, so it has to come before the text and the subtitle
  // among the children or it would cover them.
  ready.SetAsFirstSibling();
  theme::Sheen(ready);
  theme::Wiggle(theme::Icon(ready, "coins", At(46, 0, 70, 70).From(kLeft)).object());

  BonusButton& bonus = MakeBonusButton(button, system);
  bonus.readyLook = ready;
  bonus.waitingLook = clock;
  return button;
}

}  // namespace

BonusButton& MakeBonusButton(Button& button, BonusSystem& system) {
  BonusButton& bonus = AddTimer(button, system);
  button.OnPress(bonus, &BonusButton::OnCollect);
  return bonus;
}

Object& AddHourlyBonus(Object& parent, const Where& where) {
  Object& slot = AddObject(parent, "HourlySlot", where);
  auto& system = slot.Add<BonusSystem>();
  system.normalBonusButton = AddNormalButton(slot, system);

  Button& review = HourlyButton(slot, Hue::Blue, "star", "RATE THE GAME WHILE YOU WAIT");
  MakeBonusButton(review, system);
  system.reviewBonusButton = review;

  Button& speedUp = HourlyButton(slot, Hue::Pink, "video", "WATCH A VIDEO TO SKIP THE WAIT");
  // Uses AddTimer and not MakeBonusButton, which would also bind OnCollect to the press.
  speedUp.OnPress(AddTimer(speedUp, system), &BonusButton::OnSpeedUp);
  system.reviewSpeedUpButton = speedUp;
  return slot;
}

Object& AddDailyBonus(Object& parent, const Where& where) {
  Object& slot = AddObject(parent, "DailySlot", where);
  auto& daily = slot.Add<DailyBonusButton>();

  // The note and the button both fill the slot. The daily component holds one as `waitingLook` and
  // the other as `button`.
  Object& note = theme::Well(slot, "DailyNote", Fill());
  theme::Icon(note, "wheel_icon", At(36, 0, 50, 50).From(kLeft)).color.a = 0.4f;
  theme::Caption(note, "Heading", "DAILY SPIN", 22, At(30, 12, 130, 28));
  theme::Caption(note, "Note", "BACK TOMORROW", 16, At(30, -14, 130, 22));
  daily.waitingLook = note;

  Button& button = BarButton(slot, "DailyBonus", "DAILY SPIN", Hue::Purple, 25);
  theme::Sheen(button.object(), 2.5f);
  // Only the wheel picture shakes, not the button, so the text stays still. The first shake is set
  // 1.5 after the start, the sheen's first sweep 2.5.
  AnimationHandler& wiggle = theme::Wiggle(AddPictureAndSubtitle(button, "wheel_icon", 58, "FREE TODAY"));
  wiggle.playOnStart = true;
  wiggle.startDelay = 1.5f;
  button.OnPress(daily, &DailyBonusButton::DailyBonusOnClick);
  daily.button = button.object();
  daily.animationHandler = wiggle;
  return slot;
}

Object& AddWatchVideo(Object& parent, const Where& where) {
  Object& slot = AddObject(parent, "VideoSlot", where);
  Button& button =
      BarButton(slot, "WatchVideo", "+" + CashText(AppSpecificConstants::VideoBonusAmount), Hue::Teal, 27);
  AddPictureAndSubtitle(button, "video", 44, "WATCH A VIDEO");
  // Sits on the slot and not on the button, because it is the whole slot that hides.
  auto& video = slot.Add<RewardedVideoButton>();
  video.awardDialog = Template::Named("VideoAwardDialog");
  button.OnPress(video, &RewardedVideoButton::WatchVideo);
  return slot;
}

}  // namespace Dervanto
