/*
 * Plays one extra hand beside the table's. A slot's facing is its state: face up means held or
 * already dealt, face down means still to be drawn. DrawFromOwnDeck picks cards for the face-down
 * slots without turning them, one of the two deal methods shows those cards, and EvaluateHand then
 * reads the finished hand. Clear turns all the slots down again for the next round.
 */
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

void VideoPokerHandView::ShowIn(int slot, const Card& card) {
  tableCards[slot]->SetCard(card);
  tableCards[slot]->Show();
}

void VideoPokerHandView::ShowCards(const FiveCards& cards) {
  for (int slot = 0; slot < kHandSize; ++slot) ShowIn(slot, cards[slot]);
}

std::vector<Card> VideoPokerHandView::DrawFromOwnDeck() {
  multiHandDeck.Shuffle();
  std::vector<Card> drawn;
  for (const Handle<CardView>& view : tableCards) {
    // With slots 0 and 3 held, three cards are drawn, for slots 1, 2 and 4. Taking a card from an
    // empty deck throws.
    if (!view->IsVisible()) drawn.push_back(multiHandDeck.GetCard().value());
  }
  return drawn;
}

void VideoPokerHandView::DealCards(const std::vector<Card>& drawn) {
  std::size_t next = 0;
  for (int slot = 0; slot < kHandSize; ++slot) {
    if (!tableCards[slot]->IsVisible()) ShowIn(slot, drawn.at(next++));
  }
}

void VideoPokerHandView::DealCardsAnimated(const Sequence& sequence, float dealTime, const SlotSounds& sounds,
                                           const std::vector<Card>& drawn) {
  const bool soundPerCard = dealTime >= kLeastIntervalForCardSounds;
  std::size_t next = 0;
  for (int slot = 0; slot < kHandSize; ++slot) {
    // The slots are chosen now, while the sequence is being built, and each step carries its own
    // card. A draw that is too short therefore throws here and not in the middle of the animation.
    if (tableCards[slot]->IsVisible()) continue;
    sequence.AppendCallback(
        Guard([this, slot, card = drawn.at(next++), sound = soundPerCard ? sounds[slot] : nullptr] {
          ShowIn(slot, card);
          if (sound) sound->PlayOneShot();
        }));
    sequence.AppendInterval(dealTime);
  }
  if (next == 0 || soundPerCard) return;
  // At 0.05 seconds a card, for example, the cards land silently and the first slot's sound plays
  // once after the last of them. With no card to deal there is no sound.
  sequence.AppendCallback([sound = sounds[0]] {
    if (sound) sound->PlayOneShot();
  });
}

void VideoPokerHandView::EvaluateHand() {
  VideoPokerGame& game = *videoPokerGame;
  // The game object holds the result of the last hand it read, so what this view needs is copied
  // out at once, before another hand is read.
  game.ReadHand(CardsOf(tableCards));
  // A hand that pays nothing leaves WinningHand, WinResult and the background as they were; Clear
  // has to come before the round to reset the first and hide the last.
  if (game.winAmount <= 0) return winString->SetText("");
  winString->SetText(std::string(game.winString));
  winString->color = ReadableOn(game.winColor);
  winBackground->color = game.winColor;
  winBackground->object().SetActive(true);
  WinningHand = true;
  WinResult = game.winResult;
}

}  // namespace Dervanto
