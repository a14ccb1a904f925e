#include "games/videopoker/views/VideoPokerHandView.h"

#include "games/videopoker/views/ReadableOn.h"

namespace Dervanto {
namespace {
// Any faster, and a sound for each card would blur into a buzz.
constexpr float kLeastIntervalForCardSounds = 0.1f;
}  // namespace

void VideoPokerHandView::SetVideoPokerGame(Handle<VideoPokerGame> game) {
  videoPokerGame = game;
  HideWin();
}

void VideoPokerHandView::HideWin() {
  winString->SetText("");
  winBackground->object().SetActive(false);
}

void VideoPokerHandView::InitCards() {
  for (const Handle<CardView>& view : tableCards) view->Clear();
}

void VideoPokerHandView::Clear() {
  HideWin();
  WinningHand = false;
  InitCards();
  multiHandDeck.Clear();
}

void VideoPokerHandView::DrawInto(int slot) {
  tableCards[slot]->SetCard(multiHandDeck.GetCard().value());
  tableCards[slot]->Show();
}

void VideoPokerHandView::DealCards() {
  multiHandDeck.Shuffle();
  for (int slot = 0; slot < kHandSize; ++slot) {
    if (!tableCards[slot]->IsVisible()) DrawInto(slot);
  }
}

void VideoPokerHandView::DealCardsAnimated(const Sequence& sequence, float dealTime,
                                           const SlotSounds& sounds) {
  multiHandDeck.Shuffle();
  const bool soundPerCard = dealTime >= kLeastIntervalForCardSounds;
  bool draws = false;
  for (int slot = 0; slot < kHandSize; ++slot) {
    if (tableCards[slot]->IsVisible()) continue;
    draws = true;
    sequence.AppendCallback(Guard([this, slot, sound = soundPerCard ? sounds[slot] : nullptr] {
      DrawInto(slot);
      if (sound) sound->PlayOneShot();
    }));
    sequence.AppendInterval(dealTime);
  }
  if (!draws || soundPerCard) return;
  sequence.AppendCallback([sound = sounds[0]] {
    if (sound) sound->PlayOneShot();
  });
}

void VideoPokerHandView::EvaluateHand() {
  VideoPokerGame& game = *videoPokerGame;
  game.ReadHand(CardsOf(tableCards));
  if (game.winAmount <= 0) return winString->SetText("");
  winString->SetText(std::string(game.winString));
  winString->color = ReadableOn(game.winColor);
  winBackground->color = game.winColor;
  winBackground->object().SetActive(true);
  WinningHand = true;
  WinResult = game.winResult;
}

}  // namespace Dervanto
