// The screen of every keno mode; the modes differ only in their cards and in what the template sets here.
//
// Its work is spread over four files:
//   KenoScene.cpp          coming on screen, the read-outs, and the controls that do not touch a card
//   KenoScenePicks.cpp     picks and bets, on one card or on all
//   KenoSceneControls.cpp  which card is in view and which controls can be used
//   KenoSceneRound.cpp     stake, draw and pay; auto-spin and the bonus rounds
//
// From the stake until the controls come back, a bonus included, nothing changes a pick or a bet and nothing
// leaves the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/PSScene.h"
#include "games/keno/bonus/KenoBonusSpinView.h"
#include "games/keno/card/KenoPaytableSwitch.h"
#include "games/keno/controls/HotColdPopup.h"
#include "games/keno/rules/HitHistory.h"
#include "games/keno/scene/KenoBallTray.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

class SpinButton;
class VideoPokerCreditsDisplay;

class KenoScene : public PSScene {
 public:
  // The keno screen that was enabled last, if any.
  static KenoScene* currentKenoScene();

  // The table.
  std::vector<Handle<KenoPaytableView>> kenoCards;
  Handle<KenoPaytableSwitch> controlCard;   // These two only with several cards.
  std::vector<Handle<Toggle>> cardButtons;  // The control view's toggle, then one for each card.
  Handle<KenoBallTray> ballTray;
  Handle<HotColdPopup> hotColdPopup;
  bool kenoBonusSpinsEnabled = false;
  Handle<KenoBonusSpinView> bonusSpinStatus;

  // The read-outs.
  Handle<Label> winLabel;
  Handle<Label> betMultiplierLabel;
  Handle<Label> betAmount;
  Handle<Label> totalBetLabel;  // These three are optional.
  Handle<Label> cardsPlayedLabel;
  Handle<Label> selectedCardText;
  Handle<VideoPokerCreditsDisplay> creditsValue;
  std::string betLabelPrefix = "BET ";
  std::string winLabelPrefix = "WIN ";
  std::string cardsPlayedPrefix = "CARDS PLAYED ";
  std::string totalBetPrefix = "TOTAL ";
  std::string initialWinReadout;

  // The controls. Every button under `kenoHud` is switched off during a round.
  Handle<Object> kenoHud;
  Handle<Button> startButton;
  Handle<Button> menuButton;
  Handle<Button> betControlButton;
  Handle<Button> buyCreditsButton;
  Handle<Button> hotColdButton;
  Handle<Button> quikPickButton;
  Handle<Button> eraseButton;
  Handle<Button> speedButton;
  Handle<Button> betOneButton;
  Handle<Button> betMaxButton;
  Handle<Button> eraseAllButton;  // These three only with a control card.
  Handle<Button> quikPickAllButton;
  Handle<Button> betOneAllButton;

  Template bonusNotification;
  Template betDenomSelectDialog;
  Template outOfCoinsDialog;

  // For effects. A round that won tells its credits and the credits bet; a bonus tells its total as it ends.
  Signal<int, int> roundWon;
  Signal<int> bonusStarted;  // With the number of free rounds.
  Signal<int> bonusEnded;

  // What the squares, the toggles and the "all" buttons are bound to. The other controls raise events.
  void SelectNumber(int number);
  void OnCardSelect(int cardNumber);
  void OnSwitchSelect();
  void OnEraseAll();
  void OnQuikPickAll();
  void OnBetOneAll();

  // Refreshes the selected card's labels.
  void updatePickCount() { SelectedCard().updatePickCount(); }

 private:
  // KenoScene.cpp
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void SetSubscribed(bool subscribed);
  void InitGame();
  void ReadSharedState();
  void ForgetShownDraw();
  void OpenBonusDialogAfterDelay();
  void UpdateBetDollarDisplay();
  void UpdateBetDisplay();
  void UpdateHotColdList();
  void OnChangeBetButton();
  void OnChangeBetClosed();
  void OnMenuButton();
  void OnHotCold();
  void OnHotColdMenuButton();

  // KenoScenePicks.cpp
  void OnBet1Button();
  void OnBetMaxButton();
  void OnQuikPickButton();
  void OnEraseButton();
  void ClearShownResult();
  void ShowCardChanges();

  // KenoSceneControls.cpp
  void enableUI();
  void disableUI();
  void enableControlCardUI();
  void RestoreControls();
  void SetControlsInteractable(bool interactable);
  void ShowControlCard();
  void ShowAllButtons(bool shown);
  void HideCards();

  // KenoSceneRound.cpp
  void OnDealButton();
  void OnAutoSpin();
  void DisableAutospin();
  void DoDeal();
  // Gives the round's draw once the stake is taken and the round stored.
  std::optional<std::vector<int>> TakeStake();
  void PlayKeno(std::vector<int> draw);
  void DropRound(const std::vector<int>& draw);
  void resetKenoBalls();
  void dropKenoBalls(const Sequence& kenoPick, const std::vector<int>& draw);
  void PayRound(const std::vector<int>& draw);
  // Those that take a batch run within the pay's, which saves what they pay with the end of the round.
  void showPayout(const Preferences::Batch& batch);
  void showPayout(const Preferences::Batch&&) = delete;
  void awardTotalPayout(const Preferences::Batch& batch, int totalPayout);
  void awardTotalPayout(const Preferences::Batch&&, int) = delete;
  void EndRound();
  void DoBonusGameLogic(const Preferences::Batch& batch);
  void DoBonusGameLogic(const Preferences::Batch&&) = delete;
  void BeginBonus();
  void EndBonus(const Preferences::Batch& batch);
  void EndBonus(const Preferences::Batch&&) = delete;

  // KenoSceneWaiting.cpp
  void ResumeWaitingRound();
  void StoreRound(const Preferences::Batch& batch, const std::vector<int>& draw, bool freeRound) const;
  void StoreRound(const Preferences::Batch&&, const std::vector<int>&, bool) const = delete;

  KenoPaytableView& SelectedCard() const { return *kenoCards.at(selectedCard); }
  SpinButton& Spin() const;
  bool AnyCardPlayable() const;
  int BetUnits() const;

  HitHistory hitHistory;
  std::vector<int> nextFreeDraw_;  // Drawn, and stored, when the round before it is paid.
  Timer bonusDialogTimer_;
  bool initialized_ = false;
  int selectedCard = 0;
  bool uiEnabled = true;
  bool dealing_ = false;
  bool resultDisplayed = false;
  bool autoSpinActive = false;
  std::int64_t chargedBet_ = 0;  // The bet per credit of the last paid round, at which it and its bonus pay.
  bool bonusSpinsActive = false;
  int bonusSpinsTotal = 0;
  int bonusSpinsLeft = 0;
};

}  // namespace Dervanto
