/*
 * Moves the drawn balls between a place above the tray and their resting rows. Drop queues one
 * ball's look, sound and fall on the round's sequence; Reset lifts them all back and hides them
 * before the next round. The two share ballsShown_, which lets Reset act only after a Drop.
 */
#include "games/keno/scene/KenoBallTray.h"

#include "framework/core/AppSpecificConstants.h"
#include "games/videopoker/controls/TableSettings.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

double BallDuration() {
  constexpr double kSecondsBySpeed[] = {0.3, 0.2, 0.08};
  int speed =
      Prefs().GetInt(TableSettings::kDealSpeed, DefaultAppSpecificConstants::VideoPokerDefaultDealSpeed);
  // A stored speed outside 0 to 2 is replaced by 1 and written back: a stored 3 gives 0.2 seconds,
  // and the next ball reads a valid value.
  if (speed < 0 || speed >= std::ssize(kSecondsBySpeed)) {
    speed = 1;
    Prefs().SetInt(TableSettings::kDealSpeed, speed);
    LogWarning("Should not be here with keno speed in kenoScene");
  }
  return kSecondsBySpeed[speed];
}

float CanvasHeight(const Object& object) {
  const Object* outermost = &object;
  while (outermost->parent() && outermost->parent() != &Root()) outermost = outermost->parent();
  return outermost->Size().y;
}

}  // namespace

void KenoBallTray::Reset() {
  if (!std::exchange(ballsShown_, false)) return;
  // Taking the larger height moves a ball up by at least a full canvas, wherever in it the ball
  // lay.
  const Vec2 lift{0, std::max(CanvasHeight(object()), bottomPaytable->Size().y)};
  for (const auto& ball : kenoBalls) {
    ball->object().transform.anchoredPosition += lift;
    ball->object().SetActive(false);
    SetLook(*ball, false);
  }
}

void KenoBallTray::Drop(int index, int number, bool picked, const Sequence& kenoPick) {
  const Handle<Image> ball = kenoBalls.at(index);
  kenoPick.AppendCallback(Guard([this, ball, picked] {
    SetLook(*ball, picked);
    if (const auto& sound = picked ? hitSound : missSound) sound->PlayOneShot();
  }));
  kenoPick.Append(
      tween::MoveLocalY(ball->object(), RestHeight(index), BallDuration()).SetEase(Ease::OutQuad));

  // From here on the work is done at once, while the sequence is still being built; only the
  // callback and the fall wait their turn.
  ball->object().GetInChildren<Label>(Object::Search::All)->SetText(std::to_string(number));
  ball->object().SetActive(true);
  dropSound->Play();
  ballsShown_ = true;
}

float KenoBallTray::RestHeight(int index) const {
  const float pitch = kenoBalls.at(index)->object().Size().y + KenoBallVerticalSpacingOffset;
  // Integer division pairs the balls: 4 and 5 are both in row 2 and rest 2.5 pitches above the
  // floor offset.
  const int row = index / 2;
  return bottomPaytable->LocalRect().y + KenoBallFloorOffset + pitch * (row + 0.5f);
}

void KenoBallTray::SetLook(Image& ball, bool hit) const {
  if (useBallHitImage) {
    ball.sprite = hit ? ballHitImage : ballNormalImage;
  } else {
    ball.color = hit ? Color{1, 0, 0, 1} : Color::White();
  }
}

}  // namespace Dervanto
