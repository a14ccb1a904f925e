#include "games/keno/scene/KenoScene.h"

#include <algorithm>

#include "framework/core/Notifications.h"
#include "framework/core/Single.h"
#include "framework/ui/PSUIManager.h"
#include "games/keno/controls/SpinButton.h"
#include "games/videopoker/controls/BetPerCredit.h"
#include "games/videopoker/controls/VideoPokerCreditsDisplay.h"
#include "games/videopoker/lobby/VideoPokerStates.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"

namespace Dervanto {

KenoScene* KenoScene::currentKenoScene() { return Single<KenoScene>::Get(); }

void KenoScene::OnEnable() {
  SetSubscribed(true);
  Single<KenoScene>::Replace(*this);
  UpdateBetDollarDisplay();
  if (initialized_) {
    ReadSharedState();
    ForgetShownDraw();
  }
  if (bonusNotification && IsHourlyBonusReady()) {
    bonusDialogTimer_ = Invoke(1, [this] { OpenBonusDialogAfterDelay(); });
  }
}

void KenoScene::Start() {
  InitGame();
  ResumeWaitingRound();
  // Play that can't be saved stops, and auto-spin does not start again by itself once saving works.
  Prefs().failureChanged.Listen(*this, [this] {
    if (Prefs().Failure() && autoSpinActive) DisableAutospin();
  });
}

// A visit begins at a fresh table: a draw from the last visit would stand beside picks that are ready for a
// new one, and in a multi-card mode beside the control card's empty rows.
void KenoScene::ForgetShownDraw() {
  ClearShownResult();
  if (controlCard) controlCard->Refresh();
}

void KenoScene::OnDisable() {
  SetSubscribed(false);
  bonusDialogTimer_.Cancel();
  autoSpinActive = false;  // The spin button forgets it too, and the two must agree on the next visit.
}

void KenoScene::SetSubscribed(bool subscribed) {
  using Hub = GameNotifications;
  const std::pair<Event<void()>&, void (KenoScene::*)()> handlers[] = {
      {Hub::VideoPokerChangeBetHandler(), &KenoScene::OnChangeBetButton},
      {Hub::VideoPokerMenuEventHandler(), &KenoScene::OnMenuButton},
      {Hub::VideoPokerBet1EventHandler(), &KenoScene::OnBet1Button},
      {Hub::VideoPokerDealEventHandler(), &KenoScene::OnDealButton},
      {Hub::HotColdMenuEventHandler(), &KenoScene::OnHotCold},
      {Hub::EraseEventHandler(), &KenoScene::OnEraseButton},
      {Hub::QuikPickEventHandler(), &KenoScene::OnQuikPickButton},
      {Hub::BetMaxEventHandler(), &KenoScene::OnBetMaxButton},
      {Hub::HotColdMenuEventHandler(), &KenoScene::OnHotColdMenuButton},
      {Hub::SpinEventHandler(), &KenoScene::OnDealButton},
      {Hub::AutoSpinEventHandler(), &KenoScene::OnAutoSpin},
  };
  for (const auto& [event, handler] : handlers) {
    if (subscribed) {
      event.Subscribe(*this, handler);
    } else {
      event.Unsubscribe(*this, handler);
    }
  }
}

void KenoScene::InitGame() {
  const Preferences::Batch oneFlush(Prefs());
  initialized_ = true;
  UpdateBetDollarDisplay();
  winLabel->SetText(initialWinReadout);
  ReadSharedState();

  if (controlCard) controlCard->InitGame();
  for (const auto& card : kenoCards) {
    card->InitGame();
    if (controlCard) card->SetBetMultiple(0);
    card->RestoreSelections();
  }
  OnCardSelect(0);
  if (kenoBonusSpinsEnabled) bonusSpinStatus->object().SetActive(false);
}

// The other modes add to the history, and any screen may change the bet, while this one is hidden.
void KenoScene::ReadSharedState() {
  creditsValue->SetAmount(CoinBalance());
  hitHistory.RetreiveHitHistory();
  UpdateHotColdList();
}

void KenoScene::OpenBonusDialogAfterDelay() { OpenDialog(bonusNotification, kGameScreenPlacement); }

void KenoScene::UpdateBetDollarDisplay() { betAmount->SetText(FormatBet(BetPerCredit())); }

void KenoScene::UpdateBetDisplay() {
  const KenoPaytableView& card = SelectedCard();
  if (!controlCard) {
    betMultiplierLabel->SetText(fmt::format("{}{}", betLabelPrefix, card.getBetMultiple()));
    return;
  }
  betMultiplierLabel->SetText(fmt::format("{}{} {}", betLabelPrefix, card.Digit(), card.getBetMultiple()));
  const auto played = std::ranges::count_if(kenoCards, [](const auto& each) { return each->BetUnits() > 0; });
  if (cardsPlayedLabel) cardsPlayedLabel->SetText(fmt::format("{}{}", cardsPlayedPrefix, played));
  if (totalBetLabel) totalBetLabel->SetText(fmt::format("{}{}", totalBetPrefix, BetUnits()));
}

void KenoScene::UpdateHotColdList() {
  const NumberCounts counts = hitHistory.CountsAscending();
  hotColdPopup->SetColdWithList(counts);
  hotColdPopup->SetHotWithList(counts);
}

void KenoScene::OnChangeBetButton() {
  if (uiEnabled)
    OpenDialog(betDenomSelectDialog, kGameScreenPlacement, Guard([this] { OnChangeBetClosed(); }));
}

void KenoScene::OnChangeBetClosed() {
  UpdateBetDollarDisplay();
  LogInfo("Read and Set new bet amount {}", betAmount->text());
  creditsValue->SetAmount(CoinBalance());
}

void KenoScene::OnMenuButton() {
  if (!uiEnabled) return;
  Spin().EndHold();  // Another finger's hold must not start a round while the screen fades.
  ReturnToLobby();
}

void KenoScene::OnHotCold() { hotColdPopup->object().SetActive(!hotColdPopup->object().activeSelf()); }

void KenoScene::OnHotColdMenuButton() {
  LogInfo("enable/disable HOT COLD {}", FormatBool(hotColdPopup->object().activeSelf()));
}

}  // namespace Dervanto
