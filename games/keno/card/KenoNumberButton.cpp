/*
 * Keeps a square's state in a few flags and derives its colour, ball and label from them in
 * ShowLook, so a change of state sets flags and redraws. A press changes nothing here: it goes to
 * the current keno scene, if there is one. Boards are built in number order, which lets callers
 * find a number at index number - 1.
 */
#include "games/keno/card/KenoNumberButton.h"

#include "framework/core/AppSpecificConstants.h"
#include "games/keno/rules/KenoRules.h"
#include "games/keno/scene/KenoScene.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

}  // namespace

bool IsClassicPickStyle() {
  return Prefs().GetString(DefaultAppSpecificConstants::PreferenceKenoPickStyleName, "classic") == "classic";
}

void KenoNumberButton::SetNumber(int newNumber) {
  number = newNumber;
  const std::string digits = std::to_string(number);
  object().name = "Number" + digits;
  numberLabel->SetText(digits);
  if (ballLabel) ballLabel->SetText(digits);
}

void KenoNumberButton::selectNumber() {
  selected = true;
  ShowLook();
}

// Drops the marks of a draw along with the pick; a square with neither is left as it is.
void KenoNumberButton::deselectNumber() {
  if (!selected && !drawn_) return;
  selected = drawn_ = ballHidden_ = false;
  ShowLook();
}

void KenoNumberButton::hitNumber() {
  drawn_ = true;
  ShowLook();
  // Outside the classic style the ball stands for the draw, so its sprite tells a hit from a miss.
  // In classic it stands for the pick and keeps the sprite it has.
  if (!IsClassicPickStyle() && hitSprite && missSprite) ballImage->sprite = selected ? hitSprite : missSprite;
  Pop();
}

// The pick stays, and a ball taken away by HideBall may show again.
void KenoNumberButton::clearHit() {
  if (!drawn_) return;
  drawn_ = ballHidden_ = false;
  ShowLook();
}

void KenoNumberButton::HideBall() {
  ballHidden_ = true;
  ShowLook();
}

void KenoNumberButton::OnPress() {
  if (KenoScene* scene = KenoScene::currentKenoScene()) scene->SelectNumber(number);
}

void KenoNumberButton::OnSelect() {
  selected = true;
  LogInfo("Selected");
}

void KenoNumberButton::ShowLook() {
  // Ends at the first child that holds an image, and does nothing once ballImage is set.
  for (int i = 0; !ballImage && i < object().ChildCount(); ++i) {
    ballImage = object().Child(i).GetInChildren<Image>(Object::Search::All);
  }
  const bool classic = IsClassicPickStyle();
  // A drawn pick is red with a ball in both styles; they differ only for a square that is just
  // picked or just drawn.
  const bool red = classic ? drawn_ : selected;
  const bool ball = classic ? selected : drawn_;
  graphic->color = red ? kRed : kBlue;
  if (outline) outline->sprite = selected && drawn_ ? hitOutline : plainOutline;
  ballImage->object().SetActive(ball && !ballHidden_);
  numberLabel->object().SetActive(!ball);
}

// A pick or a hit swells its ball; a miss only nudges the square, so that hits stand out.
void KenoNumberButton::Pop() {
  if (!object().IsActiveInTree()) return;
  // Finishes a pop still under way, so that two tweens never scale one object together.
  pop_.Complete();
  Object& target = selected && ballImage->object().activeSelf() ? ballImage->object() : object();
  const bool hit = selected && drawn_;
  target.SetScale(hit ? 1.7f : 0.7f);
  pop_ = tween::Scale(target, 1, hit ? 0.45 : 0.22).SetEase(hit ? Ease::OutBounce : Ease::OutBack);
}

KenoBoard BuildKenoBoard(const Template& numberTemplate, Object& topBox, Object& bottomBox) {
  KenoBoard board;
  for (int number = 1; number <= kKenoNumbers; ++number) {
    Object& square = numberTemplate.Instantiate(number <= kKenoNumbers / 2 ? topBox : bottomBox);
    board.push_back(square.Get<KenoNumberButton>());
    board.back()->SetNumber(number);
  }
  return board;
}

}  // namespace Dervanto
