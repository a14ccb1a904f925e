// One round at the table: the charge, the deal, the draw and the pay.
#include "framework/core/Cash.h"
#include "framework/core/Coins.h"
#include "framework/core/Inventory.h"
#include "framework/core/PSApplication.h"
#include "framework/core/Ports.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "framework/core/WhenSaved.h"
#include "framework/ui/PSUIManager.h"
#include "games/videopoker/controls/TableSettings.h"
#include "games/videopoker/rules/VideoPokerStats.h"
#include "games/videopoker/table/VideoPokerScene.h"

namespace Dervanto {
namespace {

constexpr std::array kDealTimes{0.18f, 0.1f, 0.05f, 0.f};  // By the stored speed.
constexpr float kLeadIn = 1.3f;                            // The pause before the first card, in deal times.
constexpr int kCrowdedTable = 25;  // From so many hands on, the extra ones draw twice as fast.
// A repeating call at this interval runs once a frame.
constexpr double kEveryFrame = 0.001;

}  // namespace

void VideoPokerScene::UpdateDealSpeed() {
  if (!Prefs().HasKey(TableSettings::kDealSpeed)) return;
  const int speed = Prefs().GetInt(TableSettings::kDealSpeed);
  if (speed >= 0 && speed < std::ssize(kDealTimes)) {
    dealTime = kDealTimes[speed];
  } else {
    Prefs().SetInt(TableSettings::kDealSpeed, 0);
    dealTime = 0.01f;
  }
}

void VideoPokerScene::OnDealButton() {
  const bool paid = state_ == GameState::initial || state_ == GameState::drawn;
  if (dealing_ || (!paid && state_ != GameState::dealt)) return;
  UpdateDealSpeed();
  // The press decides the deal, with the stake that buys it, or the draw of every hand, and keeps it in the
  // round's record in one flush. Only then does a card turn, so that no kill keeps a stake without its round,
  // and none brings back a round whose cards were shown as other ones.
  const bool first = state_ == GameState::initial;
  DrawnCards drawn;
  {
    const Preferences::Batch batch(Prefs());
    if (paid) {
      if (!ChargeForRound(batch)) return;
      DecideDeal();
      kPokerWaitingRound.Keep(batch, RoundNow());
    } else {
      PokerWaitingRound round = RoundNow();
      round.drawn = drawn = DecideDraw();
      kPokerWaitingRound.Keep(batch, round);
    }
  }

  dealing_ = true;
  DisableUI();
  HideMessages();
  OfferDoubleUp(false);
  if (trainerToast) trainerToast->CloseTrainer();
  ShowWhenSaved([this, paid, first, drawn = std::move(drawn)] {
    paid ? RevealDeal(BeginSteps(), first) : Draw(BeginSteps(), drawn, dealTime);
  });
}

bool VideoPokerScene::ChargeForRound(const Preferences::Batch& batch) {
  const Stake stake{BetPerCredit(), paytableView->GetBetMultiple(), HandsPlayed()};
  if (!TakeCoins(batch, stake.Cost())) {
    // While the game can't be saved, its notice says why nothing is dealt.
    if (StoreRefusesWrites()) return false;
    LogInfo("no more coins!");
    OpenDialog(outOfCoinsDialog, "out_of_coins");
    return false;
  }
  stake_ = stake;
  lastWinTotal = 0;
  if (videoPokerGame->progressive) {
    videoPokerGame->AddToJackpot(stake.coins);
    paytableView->UpdateJackpotLabel();
  }
  PlayerInventory().Add(DefaultAppSpecificConstants::PreferenceXpName, 1);
  PSApplication::SaveProfileToPrefs();
  return true;
}

void VideoPokerScene::ShowWhenSaved(std::function<void()> show) {
  WhenSaved(*this, [this, unloads = unloads_, show = std::move(show)] {
    if (unloads == unloads_) show();
  });
}

Sequence VideoPokerScene::BeginSteps() { return steps_ = Sequence(*this); }

void VideoPokerScene::GatherCards() {
  for (const auto& card : tableCards) drawPile.AddCard(card->GetCard(), true);
  while (wastePile.Count() > 0) drawPile.AddCard(wastePile.GetCard(), true);
}

void VideoPokerScene::playDealSoundForCard(int slot) {
  if (const Handle<AudioSource>& sound = cardDealSound.at(slot)) sound->PlayOneShot();
}

// The card opens out from its edge, as the second half of a turn would.
void VideoPokerScene::TurnUp(int slot) {
  tableCards[slot]->Show();
  if (dealTime <= 0) return;
  Object& face = tableCards[slot]->object();
  KillTweens(face);
  face.transform.scale = {0.15f, 1.06f};
  tween::Scale(face, 1.f, 0.14);
}

void VideoPokerScene::AppendTurnUp(const Sequence& steps, int slot, float interval) {
  steps.AppendCallback([this, slot] {
    TurnUp(slot);
    playDealSoundForCard(slot);
  });
  steps.AppendInterval(interval);
}

// Lays the next hand face down on the table and on every extra hand, and gives each extra hand its own copy
// of what is left to draw. The first hand has been lying face down since the variant was loaded.
void VideoPokerScene::DecideDeal() {
  if (state_ != GameState::initial) {
    GatherCards();
    DealCards();
    ShareCardsWithExtraHands();
  }
  for (const auto& hand : hands_) hand->SetDrawDeck(drawPile);
  paytableView->ClearWin();
  state_ = GameState::dealt;
}

void VideoPokerScene::RevealDeal(const Sequence& steps, bool first) {
  steps.AppendInterval(first ? dealTime : kLeadIn * dealTime);
  for (int slot = 0; slot < kHandSize; ++slot) AppendTurnUp(steps, slot, dealTime);
  steps.AppendCallback([this] { WhenDealtHandShows(); });
}

// DRAW takes no press before the player has seen the dealt hand: on frames that each take long, the whole
// reveal can run in one, and the cards would be drawn over before one of them was shown face up. So it waits
// until a frame has ended with every card face up and done turning, which the player has been shown.
void VideoPokerScene::WhenDealtHandShows() {
  const auto shows = [this] {
    return std::ranges::all_of(tableCards, [](const Handle<CardView>& card) {
      return card->IsVisible() && card->object().transform.scale == Vec2{1, 1};
    });
  };
  auto waiting = std::make_shared<Timer>();
  *waiting = InvokeRepeating(0, kEveryFrame, [this, waiting, shows, unloads = unloads_] {
    if (unloads != unloads_) return waiting->Cancel();
    if (!shows()) return;
    waiting->Cancel();
    ShowDealtResult();
  });
}

// A dealt hand that would pay is announced, but nothing is paid before the draw.
void VideoPokerScene::ShowDealtResult() {
  VideoPokerGame& game = *videoPokerGame;
  game.ReadHand(CardsOf(tableCards));
  if (game.winningHand) {
    ShowTitle(game.winString, game.winColor);
    paytableView->HighlightWin(game.winResult);
    Invoke(0.1, [this] {
      if (winAnticipateSound) winAnticipateSound->Play();
    });
  }
  SetDealButtonText("DRAW");
  dealing_ = false;
  dealButton->interactable = true;
  if (adviceButton) adviceButton->interactable = HasAdvice();
}

// The table draws from its draw pile, and each extra hand from its own shuffled copy of it.
VideoPokerScene::DrawnCards VideoPokerScene::DecideDraw() {
  DrawnCards drawn(1);
  for (const auto& card : tableCards) {
    if (!card->hold) drawn.front().push_back(drawPile.GetCard().value());
  }
  for (const auto& hand : hands_) drawn.push_back(hand->DrawFromOwnDeck());
  return drawn;
}

void VideoPokerScene::Draw(const Sequence& steps, const DrawnCards& drawn, float interval) {
  steps.AppendInterval(kLeadIn * interval);
  const float handInterval = HandsPlayed() < kCrowdedTable ? interval : interval / 2;
  for (std::size_t index = 0; index < hands_.size(); ++index) {
    const Handle<VideoPokerHandView>& hand = hands_[index];
    const std::vector<Card>& cards = drawn.at(index + 1);
    interval > 0 ? hand->DealCardsAnimated(steps, handInterval, cardDealSound, cards)
                 : hand->DealCards(cards);
    steps.AppendCallback([hand] { hand->EvaluateHand(); });
  }
  std::size_t next = 0;
  for (int slot = 0; slot < kHandSize; ++slot) {
    CardView& card = *tableCards[slot];
    if (card.hold) continue;
    wastePile.AddCard(card.GetCard(), false);
    card.SetCard(drawn.front().at(next++));
    AppendTurnUp(steps, slot, interval);
  }
  steps.AppendCallback([this] { Pay(); });
}

// Reports the hand that the rules read last, and gives its pay.
HandPay VideoPokerScene::SettleHand() {
  const VideoPokerGame& game = *videoPokerGame;
  const HandPay pay = stake_.PayFor(game);
  HighlightLastRead();
  VideoPokerStats::AddHandPlayed(stake_.InCoins(pay.credits), game.gameName, stake_.coins, game.winResult,
                                 pay.jackpot);
  return pay;
}

void VideoPokerScene::HighlightLastRead() {
  if (videoPokerGame->winningHand) paytableView->HighlightWin(videoPokerGame->winResult);
}

void VideoPokerScene::Pay() {
  // The win, the statistics, the jackpot's reset and the end of the waiting round are saved together.
  const Preferences::Batch batch(Prefs());
  kPokerWaitingRound.Forget(batch);
  VideoPokerGame& game = *videoPokerGame;
  SetDealButtonText("DEAL");
  state_ = GameState::drawn;
  dealing_ = false;
  flashMessageTimer_ = kQuietAfterRound;
  paytableView->ClearWin();

  game.ReadHand(CardsOf(tableCards));
  game.winningHand ? ShowTitle(game.winString, game.winColor) : ShowTitle("GAME OVER", std::nullopt);
  HandPay total = SettleHand();
  playedHands_ = {CardsOf(tableCards)};
  bool extraHandJackpot = false;
  for (const auto& hand : hands_) {
    hand->EvaluateHand();
    playedHands_.push_back(CardsOf(hand->tableCards));
    const HandPay pay = SettleHand();
    total.credits += pay.credits;
    extraHandJackpot |= pay.jackpot;
  }
  total.jackpot |= extraHandJackpot;
  lastWinTotal = stake_.InCoins(total.credits);

  if (total.jackpot && game.progressive) {
    game.ResetJackpot();
    paytableView->UpdateJackpotLabel();
  }
  // Posted once the pay is stored, so that a round that a kill makes the next start pay is posted once.
  if (extraHandJackpot) {
    WhenSaved(*this, [dollars = CoinsInDollars(lastWinTotal), name = std::string(game.gameName)] {
      if (auto* leaderboard = Service<LeaderboardPort>())
        leaderboard->UpdateJackpotWinnersLeaderbaord(dollars, name);
    });
  }
  if (lastWinTotal > 0) {
    AddCoins(batch, lastWinTotal);
    ShowCreditsWon(total.credits);
    const auto size = WinCelebration::SizeOf(lastWinTotal, stake_.Cost(), total.jackpot);
    if (celebration) celebration->Announce(size, total.credits);
  }
  VideoPokerStats::AddRoundPlayed(lastWinTotal, HandsPlayed(), game.gameName);
  PSApplication::SaveProfileToPrefs();

  AfterRollup([this] {
    EnableUI();
    if (lastWinTotal > 0 && PrefsX::GetBool(TableSettings::kDoubleUp)) OfferDoubleUp(true);
  });
}

// At once unless a win is being counted up.
void VideoPokerScene::AfterRollup(std::function<void()> step) {
  if (lastWinTotal > 0 && creditsDisplay) return creditsDisplay->SetRollupCallback(Guard(std::move(step)));
  step();
}

}  // namespace Dervanto
