// Double-up: the whole win is staked on one of four face-down cards against the dealer's, the first. A higher
// rank doubles it, an equal one returns it and a lower one loses it.
#include "framework/core/Coins.h"
#include "framework/core/Notifications.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/PSUIManager.h"
#include "games/videopoker/table/StoredCards.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "games/videopoker/variants/Catalogue.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

void VideoPokerScene::OnDoubleUpButton() {
  if (state_ != GameState::drawn || !IsBetweenRounds() || lastWinTotal <= 0) return;
  if (lastWinTotal > MostDoubleUpStake())
    return LogWarning("Not staking a win of {} on a double-up", lastWinTotal);
  // The stake and the five cards that it is played with are kept in one flush before the dealer's card shows.
  // From then on only the pick decides it: no quit or kill gives the stake back, and none loses it.
  {
    const Preferences::Batch batch(Prefs());
    if (!TakeCoins(batch, lastWinTotal))
      return LogWarning("Failed to remove last double up win{}", lastWinTotal);
    GatherCards();
    DealCards();
    kWaitingDoubleUp.Keep(batch, DoubleUpNow());
  }
  LogInfo("remove last win {}", lastWinTotal);
  BeginDoubleUp();
  ShowWhenSaved([this] { ShowDealerCard(); });
}

std::int64_t VideoPokerScene::MostDoubleUpStake() const {
  const VariantInfo* variant = FindVariant(variantName_);
  return variant ? StoredTable{variant, HandsPlayed(), BetPerCredit()}.MostPay() : 0;
}

WaitingDoubleUp VideoPokerScene::DoubleUpNow() const {
  return {.variant = variantName_,
          .hands = HandsPlayed(),
          .betPerCredit = BetPerCredit(),
          .stake = lastWinTotal,
          .cards = CardsOf(tableCards),
          .banner = videoPokerGame->winResult,
          .coins = stake_.coins,
          .played = playedHands_};
}

void VideoPokerScene::BeginDoubleUp() {
  state_ = GameState::doubleup;
  DisableUI();
  HideMessages();
  ShowTitle("Select Higher Card", videoPokerGame->winColor);
}

void VideoPokerScene::ShowDealerCard() {
  if (dealerMarker) dealerMarker->SetActive(true);
  TurnUp(0);
  playDealSoundForCard(0);
}

void VideoPokerScene::Resume(const WaitingDoubleUp& doubleUp) {
  LogInfo("Back to the double-up that waited for its pick: {} hands of {}", HandsPlayed(), variantName_);
  stake_ = {.betPerCredit = doubleUp.betPerCredit,
            .coins = doubleUp.coins.value_or(paytableView->GetBetMultiple()),
            .hands = doubleUp.hands};
  PlayAtBet(stake_.betPerCredit);
  paytableView->SetBetMultiple(stake_.coins);
  lastWinTotal = doubleUp.stake;
  ShowPlayedHands(doubleUp.played);
  videoPokerGame->ShowResultOf(doubleUp.banner);
  LayOut(doubleUp.cards);
  // The offer that was taken stays in sight, disabled, as it does in a pick that no restart broke.
  OfferDoubleUp(true);
  BeginDoubleUp();
  ShowWhenSaved([this] { ShowDealerCard(); });
}

void VideoPokerScene::ShowPlayedHands(const std::vector<FiveCards>& played) {
  if (played.size() != hands_.size() + 1) return;
  playedHands_ = played;
  videoPokerGame->ReadHand(played.front());
  HighlightLastRead();
  for (std::size_t index = 0; index < hands_.size(); ++index) {
    hands_[index]->ShowCards(played[index + 1]);
    hands_[index]->EvaluateHand();
    HighlightLastRead();
  }
}

void VideoPokerScene::PickDoubleUpCard(int slot) {
  state_ = GameState::doubleuppicked;
  const Card::Rank dealer = tableCards[0]->rank(), player = tableCards[slot]->rank();
  // The pick's result is one flush, the double-up forgotten and what it pays credited, before the picked card
  // turns.
  {
    const Preferences::Batch batch(Prefs());
    kWaitingDoubleUp.Forget(batch);
    if (player >= dealer) AddCoins(batch, SaturatingMultiply(lastWinTotal, player > dealer ? 2 : 1));
  }
  ShowWhenSaved([this, slot, dealer, player] { RevealPick(slot, dealer, player); });
}

void VideoPokerScene::RevealPick(int slot, Card::Rank dealer, Card::Rank player) {
  TurnUp(slot);
  if (holdClickSound) holdClickSound->PlayOneShot();
  if (pickMarker) {
    pickMarker->SetParent(*tableCards[slot]->object().parent());
    pickMarker->SetActive(true);
  }
  const Sequence steps = BeginSteps().AppendInterval(revealTime);
  for (int other = 0; other < kHandSize; ++other) {
    if (!tableCards[other]->IsVisible()) AppendTurnUp(steps, other, revealTime);
  }
  steps.AppendCallback([this, dealer, player] { SettleDoubleUp(dealer, player); });
}

// Shows what the pick's flush has stored.
void VideoPokerScene::SettleDoubleUp(Card::Rank dealer, Card::Rank player) {
  state_ = GameState::drawn;
  flashMessageTimer_ = kQuietAfterRound;
  const bool won = player > dealer;
  const bool lost = player < dealer;
  const std::int64_t paid = SaturatingMultiply(lastWinTotal, won ? 2 : lost ? 0 : 1);
  lastWinTotal = won ? paid : 0;

  ShowTitle(won ? "YOU WIN" : lost ? "GAME OVER" : "PUSH", videoPokerGame->winColor);
  if (!lost) ShowCreditsWon(paid / BetPerCredit());
  if (won && celebration) celebration->Play(WinCelebration::Size::Small);
  if (lost && loseSound) loseSound->Play();
  // A win may be doubled again, unless it has grown beyond what its table can stake.
  OfferDoubleUp(won && lastWinTotal <= MostDoubleUpStake());
  AfterRollup([this] { EnableUI(); });
}

void VideoPokerScene::OnTakeWinnings() {
  EngineNotifications::RaiseSound("sndTap");
  GameNotifications::RaiseDoubleUpCloseEvent(currentWin);
}

void VideoPokerScene::finishGuess() {
  lastWinMultiple <= 0 ? HandleLoss() : ApplyMultiplier(lastWinMultiple);
  lastWinMultiple = 0;
}

void VideoPokerScene::HandleLoss() {
  LogInfo("lose game");
  currentWin = 0;
  Invoke(2, [this] { closeGame(); });
}

void VideoPokerScene::closeGame() {
  LogInfo("Close doubleUp Game");
  if (PSUIManager::Instance()) GameNotifications::RaiseDoubleUpCloseEvent(currentWin);
}

void VideoPokerScene::ApplyMultiplier(std::int64_t multiplier) {
  currentWin = SaturatingMultiply(currentWin, multiplier);
}

}  // namespace Dervanto
