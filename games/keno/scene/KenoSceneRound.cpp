#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/PSUIManager.h"
#include "games/keno/controls/SpinButton.h"
#include "games/keno/rules/KenoStats.h"
#include "games/keno/scene/KenoScene.h"

namespace Dervanto {
namespace {

constexpr double kControlCardLeadIn = 0.3;
constexpr double kAutoSpinPause = 1;

bool Refuse(std::string reason) {
  GenericDialog::Show(kGameScreenPlacement, "Pick a Number", std::move(reason));
  return false;
}

}  // namespace

SpinButton& KenoScene::Spin() const { return *Handle<SpinButton>(startButton->object().Get<SpinButton>()); }

void KenoScene::OnDealButton() {
  if (autoSpinActive) {
    DisableAutospin();
    startButton->interactable = false;
  }
  if (uiEnabled) DoDeal();
}

void KenoScene::OnAutoSpin() {
  LogInfo("SlotMachineScene AutoSpin");
  if (autoSpinActive) return;
  Spin().EnableAutoSpin();
  autoSpinActive = true;
  DoDeal();
}

void KenoScene::DisableAutospin() {
  Spin().DisableAutoSpin();
  autoSpinActive = false;
}

void KenoScene::DoDeal() {
  if (dealing_) return;
  ClearShownResult();
  if (TakeStake()) {
    PlayKeno();
  } else if (AnyCardPlayable()) {
    startButton->interactable = true;  // The press that ends auto-spin has switched it off.
  }
}

bool KenoScene::TakeStake() {
  int picks = 0;
  for (const auto& card : kenoCards) picks += card->getPickCount();
  const int minimum = SelectedCard().kenoGame->GetMinPicks();
  if (picks < minimum)
    return Refuse(fmt::format("You must pick at least {} number{}", minimum, minimum > 1 ? "s" : ""));
  if (BetUnits() == 0) return Refuse("You must bet at least 1 credit");

  const std::int64_t bet = BetPerCredit();
  if (!TakeCoins(SaturatingMultiply(bet, BetUnits()))) {
    LogInfo("no more coins!");
    OpenDialog(outOfCoinsDialog, kGameScreenPlacement);
    return false;
  }
  chargedBet_ = bet;
  PSPlayer::Instance().AddXP(1, true, nullptr);
  PSApplication::SaveProfileToPrefs();
  return true;
}

void KenoScene::PlayKeno() {
  const Sequence round(*this);
  dealing_ = true;
  resultDisplayed = false;
  if (controlCard) {
    ShowControlCard();
    controlCard->setPicking(true);
    round.AppendInterval(kControlCardLeadIn);
  }
  disableUI();

  winLabel->SetText(initialWinReadout);
  resetKenoBalls();
  dropKenoBalls(round);
  round.AppendCallback([this] {
    showPayout();
    UpdateHotColdList();
    resultDisplayed = true;
  });
  if (autoSpinActive) round.AppendInterval(kAutoSpinPause);
  round.AppendCallback([this] { EndRound(); });
}

void KenoScene::resetKenoBalls() {
  hitNumbers.Reset();
  ballTray->Reset();
  for (const auto& card : kenoCards) {
    card->resetGame();
    card->clearResult();
  }
  if (controlCard) controlCard->clearResult();
}

// The whole draw is made now; the sequence only shows it.
void KenoScene::dropKenoBalls(const Sequence& kenoPick) {
  std::vector<int> hitList;
  for (int ball = 0; ball < kKenoBalls; ++ball) {
    const int number = hitList.emplace_back(hitNumbers.GetKenoNumberHit());
    bool picked = false;
    for (const auto& card : kenoCards) picked |= card->DropKenoBall(number, kenoPick, ball + 1);
    if (controlCard) controlCard->DropKenoBall(number, kenoPick, ball + 1);
    ballTray->Drop(ball, number, picked, kenoPick);
  }
  hitHistory.UpdateHitHistory(hitList);
}

void KenoScene::showPayout() {
  int total = 0;
  for (const auto& card : kenoCards) {
    const int credits = card->getPayout();
    if (credits > 0) card->HighlightWinRow();
    total += credits;
  }
  if (controlCard) controlCard->showPayout();
  awardTotalPayout(total);
  if (total > 0) {
    winLabel->SetText(winLabelPrefix + std::to_string(total));
    roundWon.Emit(total, BetUnits());
  }
}

void KenoScene::awardTotalPayout(int totalPayout) {
  const std::int64_t coins = SaturatingMultiply(chargedBet_, totalPayout);
  KenoStats::RecordRound(coins);
  if (coins > 0) AddCoins(coins);
  PSApplication::SaveProfileToPrefs();
  LogInfo("total win {}", coins);
}

void KenoScene::EndRound() {
  dealing_ = false;
  if (kenoBonusSpinsEnabled) DoBonusGameLogic();
  if (bonusSpinsActive) {
    bonusSpinStatus->SetSpinsLeft(--bonusSpinsLeft);
    PlayKeno();
    return;
  }
  RestoreControls();
  if (autoSpinActive) DoDeal();
}

// A free round has been paid like any other by now; what it adds to the total comes on top of that.
void KenoScene::DoBonusGameLogic() {
  KenoPaytableView& card = *kenoCards.front();
  const int win = card.getPayout();
  if (bonusSpinsActive) {
    bonusSpinsTotal += kKenoBonusWinFactor * win;
    bonusSpinStatus->SetTotalWon(bonusSpinsTotal);
    if (bonusSpinsLeft == 0) EndBonus();
  } else if (win > 0 && card.isLastBallHit()) {
    BeginBonus();
  }
}

void KenoScene::BeginBonus() {
  bonusSpinsActive = true;
  bonusSpinsLeft = DefaultAppSpecificConstants::KENO_BONUS_SPIN_QUANTITY;
  bonusSpinsTotal = 0;
  bonusSpinStatus->SetTotalWon(bonusSpinsTotal);
  bonusSpinStatus->SetSpinsLeft(bonusSpinsLeft);
  bonusSpinStatus->object().SetActive(true);
  kenoCards.front()->EnterBonusMode();
  bonusStarted.Emit(bonusSpinsLeft);
}

void KenoScene::EndBonus() {
  bonusSpinsActive = false;
  kenoCards.front()->ExitBonusMode();
  awardTotalPayout(bonusSpinsTotal);
  bonusSpinStatus->object().SetActive(false);
  winLabel->SetText(fmt::format("BONUS WIN {}", bonusSpinsTotal));
  bonusEnded.Emit(bonusSpinsTotal);
}

}  // namespace Dervanto
