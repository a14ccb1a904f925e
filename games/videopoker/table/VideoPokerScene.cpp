// The table's life: loading a variant, and leaving.
#include "games/videopoker/table/VideoPokerScene.h"

#include "framework/core/Notifications.h"
#include "framework/core/PSAssetManager.h"
#include "framework/ui/PSUIManager.h"
#include "games/videopoker/controls/BetPerCredit.h"
#include "games/videopoker/controls/TableSettings.h"
#include "games/videopoker/table/CurrentGame.h"
#include "games/videopoker/variants/Catalogue.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

// The last nine of 99 extra hands make a short row, which is centred.
constexpr int kFinalRowStart = 90;
// The nine hands of the last row run from -500 to 500 at this pitch, so the middle one, at index
// 94, lies at 0: -500 + 125 * 4.
constexpr float kFinalRowLeft = -500;
constexpr float kFinalRowPitch = 125;

constexpr float kSquatScreenRatio = 1.4f;

}  // namespace

// handCount leaves out the table's own hand, so a table for one hand adds nothing here, hands_
// stays empty and the loops over it do nothing.
void VideoPokerScene::InitStuff() {
  for (int i = 0; i < handCount; ++i) {
    Object& hand = handTemplate.Instantiate(*handsObject);
    hands_.push_back(hand.Get<VideoPokerHandView>());
    if (i < kFinalRowStart) continue;
    const float x = kFinalRowLeft + kFinalRowPitch * static_cast<float>(i - kFinalRowStart);
    hand.SetLocalPosition({x, hand.LocalPosition().y});
    LogInfo("move final row of hands to {}", x);
  }
  ListenForHolds();
}

void VideoPokerScene::Start() {
  // Stays null unless the layout is upright and has extra hands, so the test below also guards
  // handsObject. With a table 1000 wide, the hands shrink at a height of 1400 and keep their size
  // at 1401.
  const Object* table = isPortrait && handsObject ? Find("TableBackground") : nullptr;
  if (table && table->Size().y <= kSquatScreenRatio * table->Size().x) handsObject->SetScale(0.7f);
  OnChangeBetClosed();
}

void VideoPokerScene::OnEnable() {
  SetListening(true);
  if (bonusNotification && IsHourlyBonusReady()) OpenDialog(bonusNotification, kGameScreenPlacement);
}

// The record of a round or a double-up that waits stays: it comes back when the table loads again.
void VideoPokerScene::OnDisable() {
  SetListening(false);
  UnloadVideoPokerGame();
}

// A paused app can be killed without a quit, so the holds are stored here as well. KeepHolds
// itself skips a pause that comes while cards are dealt or outside the dealt state.
void VideoPokerScene::OnPause(bool paused) {
  if (paused) KeepHolds();
}

void VideoPokerScene::SetListening(bool listening) {
  // Subscribing and unsubscribing go through the same list, so an event that is added below is
  // also released when the table is disabled.
  const auto link = [&](Event<void()>& event, void (VideoPokerScene::*handler)()) {
    listening ? event.Subscribe(*this, handler) : event.Unsubscribe(*this, handler);
  };
  link(GameNotifications::VideoPokerDealEventHandler(), &VideoPokerScene::OnDealButton);
  link(GameNotifications::VideoPokerBet1EventHandler(), &VideoPokerScene::OnBet1Button);
  link(GameNotifications::VideoPokerBet5EventHandler(), &VideoPokerScene::OnBet5Button);
  link(GameNotifications::VideoPokerChangeBetHandler(), &VideoPokerScene::OnChangeBetButton);
  link(GameNotifications::VideoPokerMenuEventHandler(), &VideoPokerScene::OnMenuButton);
  link(GameNotifications::VideoPokerDoubleUpEventHandler(), &VideoPokerScene::OnDoubleUpButton);
}

void VideoPokerScene::Load() {
  LogInfo("load the video poker scene");
  if (!initialized_) GenerateCards();
  initialized_ = true;
  // A second call leaves a loaded table and its round alone. Unloading sets the state back to
  // uninitialized, which is what lets this load again.
  if (state_ != GameState::uninitialized) return;
  LoadVideoPokerGame(currentVideoPokerGame());
  // Must follow the load: it compares the record with variantName_, and does nothing while
  // videoPokerGame is null, as after a template that was not found.
  ResumeWaitingRound();
}

void VideoPokerScene::LoadVideoPokerGame(const std::string& name) {
  if (videoPokerGame) UnloadVideoPokerGame();
  LogInfo("PSGlobals.currentVideoPokerGame {} Hands {}", currentVideoPokerGame(), HandsPlayed());
  LogInfo("{}", name);
  OfferDoubleUp(false);

  const Template variant = PSAssetManager::Load<Template>(VariantTemplatePath(name));
  // The old game is gone by now, and state_ is still uninitialized, so a later Load tries again.
  if (!variant) return LogWarning("There is no video poker variant named {}", name);
  videoPokerGame = variant.Instantiate(object()).Get<VideoPokerGame>();
  variantName_ = name;
  VideoPokerGame& game = *videoPokerGame;
  if (progressive) {
    game.progressive = true;
    game.UpdateJackpot();
  }
  paytableView->setVideoPokerGame(game);
  for (const auto& hand : hands_) hand->SetVideoPokerGame(game);
  ApplyLook();
  // The wild cards go in before DealCards shuffles and takes five, or none could be among them.
  // Unloading replaces the deck, so they do not pile up from one variant to the next.
  AddWildCards(drawPile, game.jokersWild, game.deucesWild);

  gameNameLabel->SetText(game.gameName);
  ShowBetAndCredits();
  HideMessages();
  flashMessageTimer_ = 0;
  paytableView->ClearWin();
  SetDealButtonText("DEAL");
  if (adviceButton) adviceButton->object().SetActive(HasAdvice());
  EnableUI();

  DealCards();
  state_ = GameState::initial;
  ShareCardsWithExtraHands();
}

void VideoPokerScene::UnloadVideoPokerGame() {
  if (!videoPokerGame) return LogInfo("no game loaded");
  // The running steps stop before the cards and the game that they work on are cleared. Raising
  // unloads_ does the same for a show that still waits for its save: it finds another count and is
  // dropped.
  steps_.Kill();
  ++unloads_;
  dealing_ = false;
  lastWinTotal = 0;
  playedHands_.clear();
  state_ = GameState::uninitialized;

  for (const auto& card : tableCards) card->Clear();
  for (const auto& hand : hands_) hand->Clear();
  wastePile.Clear();
  GenerateCards();
  videoPokerGame->object().Destroy();
  // A null handle is how the other methods tell that no game is loaded, and it makes a second
  // unload return at once.
  videoPokerGame = nullptr;
  if (trainerToast) trainerToast->CloseTrainer();
  OnHoldPointerUp();
}

void VideoPokerScene::ApplyLook() {
  // Without a stored colour the layout's own stays, and without a stored card back the deck keeps
  // the one it has.
  if (const auto color = TableSettings::BackgroundColor()) background->color = *color;
  drawPile.SetBack(Prefs().GetString(TableSettings::kCardBack, drawPile.backName));
  for (CardView* card : object().GetAllInChildren<CardView>()) card->UpdateBackGraphic();
}

void VideoPokerScene::DealCards() {
  drawPile.Shuffle();
  for (int slot = 0; slot < kHandSize; ++slot) {
    // value() throws when no card is left, so the pile must hold at least five when this is
    // called.
    tableCards[slot]->SetCard(drawPile.GetCard().value());
    SetHold(slot, false);
  }
}

// The extra hands start from the table's five cards, so this runs after those are set, both on a
// fresh load and when a waiting round is laid out again.
void VideoPokerScene::ShareCardsWithExtraHands() {
  for (const auto& hand : hands_) {
    hand->Clear();
    for (int slot = 0; slot < kHandSize; ++slot) hand->SetCardAtSlot(tableCards[slot]->GetCard(), slot);
  }
}

}  // namespace Dervanto
