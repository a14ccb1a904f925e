#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/StoredValues.h"
#include "framework/core/WhenSaved.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/PSUIManager.h"
#include "games/keno/controls/SpinButton.h"
#include "games/keno/rules/KenoDraw.h"
#include "games/keno/rules/KenoStats.h"
#include "games/keno/rules/KenoWaitingRound.h"
#include "games/keno/scene/KenoScene.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

constexpr double kControlCardLeadIn = 0.3;
constexpr double kAutoSpinPause = 1;

std::nullopt_t Refuse(std::string reason) {
  GenericDialog::Show(kGameScreenPlacement, "Pick a Number", std::move(reason));
  return std::nullopt;
}

// All twenty balls at once, so that the round can be stored before any of them is shown.
std::vector<int> DrawRound() {
  KenoDraw draw;
  std::vector<int> numbers;
  for (int ball = 0; ball < kKenoBalls; ++ball) numbers.push_back(draw.GetKenoNumberHit());
  return numbers;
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
  if (std::optional<std::vector<int>> draw = TakeStake()) {
    PlayKeno(std::move(*draw));
    return;
  }
  // Auto-spin can't go on without a round, and Spin must not claim that it does.
  if (autoSpinActive) DisableAutospin();
  if (AnyCardPlayable())
    startButton->interactable = true;  // The press that ends auto-spin has switched it off.
}

std::optional<std::vector<int>> KenoScene::TakeStake() {
  int picks = 0;
  for (const auto& card : kenoCards) picks += card->getPickCount();
  const int minimum = SelectedCard().kenoGame->GetMinPicks();
  if (picks < minimum)
    return Refuse(fmt::format("You must pick at least {} number{}", minimum, minimum > 1 ? "s" : ""));
  if (BetUnits() == 0) return Refuse("You must bet at least 1 credit");

  const std::int64_t bet = BetPerCredit();
  std::vector<int> draw;
  {
    // The stake and the round that it buys are saved together, so that a kill can lose neither.
    const Preferences::Batch oneFlush(Prefs());
    if (!TakeCoins(oneFlush, SaturatingMultiply(bet, BetUnits()))) {
      // While the game can't be saved, its notice says why nothing is played.
      if (StoreRefusesWrites()) return std::nullopt;
      LogInfo("no more coins!");
      OpenDialog(outOfCoinsDialog, kGameScreenPlacement);
      return std::nullopt;
    }
    chargedBet_ = bet;
    PSPlayer::Instance().AddXP(1, true, nullptr);
    draw = DrawRound();
    StoreRound(oneFlush, draw, false);
    PSApplication::SaveProfileToPrefs();
  }
  return draw;
}

// Shows a round that has been drawn and stored, and pays it after the last ball. No ball falls before the
// flush that stored the round has succeeded; until then the controls stay off and no other round starts.
void KenoScene::PlayKeno(std::vector<int> draw) {
  dealing_ = true;
  resultDisplayed = false;
  disableUI();
  WhenSaved(*this, [this, draw = std::move(draw)] { DropRound(draw); });
}

void KenoScene::DropRound(const std::vector<int>& draw) {
  const Sequence round(*this);
  if (controlCard) {
    ShowControlCard();
    controlCard->setPicking(true);
    round.AppendInterval(kControlCardLeadIn);
  }
  disableUI();

  winLabel->SetText(initialWinReadout);
  resetKenoBalls();
  dropKenoBalls(round, draw);
  round.AppendCallback([this, draw] { PayRound(draw); });
  if (autoSpinActive) round.AppendInterval(kAutoSpinPause);
  round.AppendCallback([this] { EndRound(); });
}

void KenoScene::resetKenoBalls() {
  ballTray->Reset();
  for (const auto& card : kenoCards) {
    card->resetGame();
    card->clearResult();
  }
  if (controlCard) controlCard->clearResult();
}

void KenoScene::dropKenoBalls(const Sequence& kenoPick, const std::vector<int>& draw) {
  for (int ball = 0; ball < kKenoBalls; ++ball) {
    const int number = draw.at(ball);
    bool picked = false;
    for (const auto& card : kenoCards) picked |= card->DropKenoBall(number, kenoPick, ball + 1);
    if (controlCard) controlCard->DropKenoBall(number, kenoPick, ball + 1);
    ballTray->Drop(ball, number, picked, kenoPick);
  }
}

// One flush holds the pay, the history, the bonus's progress and the end of the stored round; a bonus that
// goes on stores its next free round in it, drawn now.
void KenoScene::PayRound(const std::vector<int>& draw) {
  {
    const Preferences::Batch oneFlush(Prefs());
    hitHistory.UpdateHitHistory(draw);
    showPayout(oneFlush);
    if (kenoBonusSpinsEnabled) DoBonusGameLogic(oneFlush);
    if (bonusSpinsActive) {
      nextFreeDraw_ = DrawRound();
      StoreRound(oneFlush, nextFreeDraw_, true);
    } else {
      kKenoWaitingRound.Forget(oneFlush);
    }
    PSApplication::SaveProfileToPrefs();
  }
  UpdateHotColdList();
  resultDisplayed = true;
}

void KenoScene::showPayout(const Preferences::Batch& batch) {
  int total = 0;
  for (const auto& card : kenoCards) {
    const int credits = card->getPayout();
    if (credits > 0) card->HighlightWinRow();
    total += credits;
  }
  if (controlCard) controlCard->showPayout();
  awardTotalPayout(batch, total);
  if (total > 0) {
    winLabel->SetText(winLabelPrefix + std::to_string(total));
    roundWon.Emit(total, BetUnits());
  }
}

void KenoScene::awardTotalPayout(const Preferences::Batch& batch, int totalPayout) {
  const std::int64_t coins = SaturatingMultiply(chargedBet_, totalPayout);
  KenoStats::RecordRound(coins);
  if (coins > 0) AddCoins(batch, coins);
  PSApplication::SaveProfileToPrefs();
  LogInfo("total win {}", coins);
}

void KenoScene::EndRound() {
  dealing_ = false;
  if (bonusSpinsActive) {
    bonusSpinStatus->SetSpinsLeft(--bonusSpinsLeft);
    PlayKeno(std::move(nextFreeDraw_));
    return;
  }
  RestoreControls();
  if (autoSpinActive) DoDeal();
}

// Runs as a round is paid. A free round has been paid like any other by now; what it adds to the total comes
// on top of that.
void KenoScene::DoBonusGameLogic(const Preferences::Batch& batch) {
  KenoPaytableView& card = *kenoCards.front();
  const int win = card.getPayout();
  if (bonusSpinsActive) {
    bonusSpinsTotal += kKenoBonusWinFactor * win;
    bonusSpinStatus->SetTotalWon(bonusSpinsTotal);
    if (bonusSpinsLeft == 0) EndBonus(batch);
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

void KenoScene::EndBonus(const Preferences::Batch& batch) {
  bonusSpinsActive = false;
  kenoCards.front()->ExitBonusMode();
  awardTotalPayout(batch, bonusSpinsTotal);
  bonusSpinStatus->object().SetActive(false);
  winLabel->SetText(fmt::format("BONUS WIN {}", bonusSpinsTotal));
  bonusEnded.Emit(bonusSpinsTotal);
}

}  // namespace Dervanto
