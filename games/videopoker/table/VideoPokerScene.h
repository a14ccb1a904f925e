// The video poker table, for one hand or many. It loads the variant that the lobby chose and plays rounds:
//
//   initial --deal--> dealt --draw--> drawn --deal--> dealt ...
//                                     drawn --> doubleup --pick--> doubleuppicked --> drawn
//
// Its work is split over VideoPokerScene.cpp (loading and leaving), TableControls.cpp (buttons and holds),
// TableRound.cpp (deal, draw and pay), TableWaiting.cpp (a round or a double-up that waits over a restart),
// TableMessages.cpp (banners) and TableDoubleUp.cpp.
//
// Whatever a press decides (the deal, the draw, the double-up's cards, the pick) is stored in one flush at
// the press, and shows only once that flush has stored it: a kill or a quit at any moment leaves nothing
// shown that storage lacks, and the next start brings the round back as it stood.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/PSScene.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/controls/VideoPokerControls.h"
#include "games/videopoker/controls/VideoPokerCreditsDisplay.h"
#include "games/videopoker/table/PokerWaitingRound.h"
#include "games/videopoker/table/Stake.h"
#include "games/videopoker/table/WaitingDoubleUp.h"
#include "games/videopoker/views/PokerTrainerView.h"
#include "games/videopoker/views/VideoPokerHandView.h"
#include "games/videopoker/views/VideoPokerPaytableView.h"
#include "games/videopoker/views/WinCelebration.h"

namespace Dervanto {

// Marks the table's menu button.
class VideoPokerSceneMenuButton : public Component {};

class VideoPokerScene : public PSScene {
 public:
  enum class GameState { uninitialized, initial, dealt, drawn, doubleup, doubleuppicked, gameover };
  enum class PointerEventType { Enter, Down, Up };  // Entering counts only while the pointer is down.

  // The cards. Each view lies in a slot, its parent, which takes the pointer and keeps its name.
  CardViews tableCards;
  std::array<Handle<Object>, kHandSize> HoldLabels;
  Handle<Object> dealerMarker;  // Optional: these name the two cards that a double-up compares.
  Handle<Object> pickMarker;
  int handCount = 0;  // The extra hands; a round plays, and is charged for, one more.
  Template handTemplate;
  Handle<Object> handsObject;
  bool isPortrait = false;  // Shrinks the extra hands of a fixed upright layout on a squat screen.
  bool progressive = false;
  float dealTime = 0.3f;    // Between cards, until a speed is stored.
  float revealTime = 0.5f;  // Between the cards of a double-up.

  Handle<VideoPokerPaytableView> paytableView;
  Handle<VideoPokerCreditsDisplay> creditsDisplay;
  Handle<Image> background;
  Handle<Object> flashingInfo;  // Holds one label.
  Handle<Label> winTitleLabel;
  Handle<Image> winBackground;  // Optional.
  Handle<Label> currentWinLabel;
  Handle<Label> gameNameLabel;
  Handle<WinCelebration> celebration;  // Optional.

  // The buttons below each of these are disabled during a round: those of "CanvasPoker" and of the HUD.
  std::vector<Handle<Object>> controlAreas;
  Handle<Button> dealButton;    // Its object carries a VideoPokerDealButton.
  Handle<Button> adviceButton;  // Optional.
  Handle<VideoPoker::PokerTrainerView> trainerToast;

  Template betDenomDialog;
  Template customizeDialog;
  Template outOfCoinsDialog;
  Template bonusNotification;

  SlotSounds cardDealSound;
  Handle<AudioSource> winAnticipateSound;
  Handle<AudioSource> holdClickSound;
  Handle<AudioSource> loseSound;

  GameState state() const { return state_; }
  int HandsPlayed() const { return handCount + 1; }

  void Load() override;
  void LoadVideoPokerGame(const std::string& name);
  // A round in progress is dropped, and its stake is not returned.
  void UnloadVideoPokerGame();
  void GenerateCards() { drawPile = CardFactory::CreateDeck(); }
  // Shuffles, and lays five cards face down.
  void DealCards();
  CardDeck drawPile;  // What is left to draw from; the next card is the last.

  // The controls.
  void OnDealButton();
  void OnBet1Button();
  void OnBet5Button();
  void OnChangeBetButton();
  void OnChangeBetClosed();
  void OnCustomizeButton();
  void OnMenuButton();
  void OnDoubleUpButton();
  void ShowTrainingHand();
  // Holds or releases the card, or picks it in a double-up.
  void OnClickPile(int pileIndex);
  void OnHoldPointerUp();
  void EnableUI();
  void DisableUI();
  void playDealSoundForCard(int slot);
  static void AddPointerListener(PointerEvents& target, PointerEventType eventType,
                                 std::function<void()> callback);

  // For a double-up that reports its result through the close event. The table's own does not use them.
  std::int64_t currentWin = 1;
  std::int64_t lastWinMultiple = 0;
  void OnTakeWinnings();
  void finishGuess();
  void HandleLoss();
  void closeGame();
  void ApplyMultiplier(std::int64_t multiplier);
  void UpdateDisplay() {}

 private:
  // VideoPokerScene.cpp
  void OnCreate() override { InitStuff(); }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void InitStuff();
  void SetListening(bool listening);
  void ApplyLook();
  void ShareCardsWithExtraHands();

  // TableControls.cpp
  void ListenForHolds();
  void ToggleHold(int slot);
  void SetHold(int slot, bool hold);
  void SetButtonsInteractable(bool interactable);
  void SetDealButtonText(std::string text);
  void OfferDoubleUp(bool offer);
  bool HasAdvice() const;
  bool IsBetweenRounds() const { return uiEnabled && !dealing_; }

  // TableRound.cpp
  // For each hand, the table's first, the cards that replace its unheld ones in slot order.
  using DrawnCards = std::vector<std::vector<Card>>;
  void UpdateDealSpeed();
  bool ChargeForRound(const Preferences::Batch& batch);
  bool ChargeForRound(const Preferences::Batch&&) = delete;
  void DecideDeal();
  DrawnCards DecideDraw();
  // Runs `show` once everything is stored, unless the variant has been unloaded by then.
  void ShowWhenSaved(std::function<void()> show);
  Sequence BeginSteps();
  void GatherCards();
  void TurnUp(int slot);
  void AppendTurnUp(const Sequence& steps, int slot, float interval);
  void RevealDeal(const Sequence& steps, bool first);
  void WhenDealtHandShows();
  void ShowDealtResult();
  // Shows a decided draw, `interval` apart, and pays it.
  void Draw(const Sequence& steps, const DrawnCards& drawn, float interval);
  void Pay();
  HandPay SettleHand();
  // Marks the pay-table row of the hand that the rules read last, if it wins.
  void HighlightLastRead();
  void AfterRollup(std::function<void()> step);

  // TableWaiting.cpp
  PokerWaitingRound RoundNow() const;
  void KeepHolds();
  void ResumeWaitingRound();
  void Resume(const PokerWaitingRound& round);
  bool IsThisTable(const std::string& variant, int hands) const;
  void PlayAtBet(std::int64_t betPerCredit);
  // Puts these cards face down on the table, taken from the draw pile.
  void LayOut(const FiveCards& cards);

  // TableMessages.cpp
  void Update() override;
  std::string BetText() const;
  void SetFlashingText(std::string text);
  void ShowTitle(std::string_view title, std::optional<Color> plate);
  void ShowCreditsWon(std::int64_t credits);
  void HideMessages();

  // TableDoubleUp.cpp
  WaitingDoubleUp DoubleUpNow() const;
  // The most that a round at this table pays: no win above it is staked on a double-up.
  std::int64_t MostDoubleUpStake() const;
  void BeginDoubleUp();
  void ShowDealerCard();
  void Resume(const WaitingDoubleUp& doubleUp);
  // Shows the hands of the round that won the stake as the round ended: the extra hands face up with their
  // wins, and each hand's win on the pay table. The table's own hand has made way for the double-up's cards.
  void ShowPlayedHands(const std::vector<FiveCards>& played);
  void PickDoubleUpCard(int slot);
  void RevealPick(int slot, Card::Rank dealer, Card::Rank player);
  void SettleDoubleUp(Card::Rank dealer, Card::Rank player);

  static constexpr double kQuietAfterRound = 4;  // Seconds before the banner flashes again.

  GameState state_ = GameState::uninitialized;
  Handle<VideoPokerGame> videoPokerGame;
  std::string variantName_;  // The template that videoPokerGame came from.
  std::vector<Handle<VideoPokerHandView>> hands_;
  Pile wastePile;
  bool initialized_ = false;

  Stake stake_;
  std::int64_t lastWinTotal = 0;  // In coins; the stake of a double-up.
  int unloads_ = 0;               // What waits to show belongs to the variant that was loaded then.
  Sequence steps_;                // The deal, draw or reveal that is running.
  bool dealing_ = false;
  bool uiEnabled = true;
  double flashMessageTimer_ = 0;
  // Every hand's cards as the last round ended, the table's first, which its double-ups leave on show and
  // store; none when they are not known, as after a resumed double-up whose record lacked them.
  std::vector<FiveCards> playedHands_;

  // A card toggles at most once in one press-and-sweep.
  std::array<bool, kHandSize> canToggle{};
  bool sweeping_ = false;
};

}  // namespace Dervanto
