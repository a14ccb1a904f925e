// One extra hand of multi-hand play. It shares the table's held cards and draws the rest from its own copy
// of the deck.
#pragma once

#include <array>
#include <vector>

#include "games/videopoker/rules/VideoPokerGame.h"
#include "games/videopoker/views/CardView.h"
#include "platform/engine/Audio.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

using SlotSounds = std::array<Handle<AudioSource>, kHandSize>;

class VideoPokerHandView : public Component {
 public:
  CardViews tableCards;
  Handle<Label> winString;
  Handle<Image> winBackground;

  // The outcome of the last paying evaluation. Clear resets only the first.
  bool WinningHand = false;
  PokerHandType WinResult = PokerHandType::HIGH_CARD;

  void SetVideoPokerGame(Handle<VideoPokerGame> game);
  // Turns every card face down.
  void InitCards();
  void Clear();
  void SetCardAtSlot(const Card& card, int slot) { tableCards.at(slot)->SetCard(card); }
  // Lays these face up at once, as a round that ended with them left them.
  void ShowCards(const FiveCards& cards);
  void SetDrawDeck(const CardDeck& deck) { multiHandDeck = CardFactory::CopyDeck(deck); }
  // A held slot lies face up, and a released one face down.
  void HoldSlot(int slot) { tableCards.at(slot)->Flip(); }
  void UnholdSlot(int slot) { tableCards.at(slot)->Flip(); }

  // Decides this hand's draw, showing nothing: shuffles its own deck and takes a card for each face-down
  // slot, in slot order. The table stores the draw before any of it shows.
  std::vector<Card> DrawFromOwnDeck();
  // Shows a decided draw in the face-down slots, in slot order: at once, or as steps of the table's
  // sequence. Throws for a draw of fewer cards than the face-down slots.
  void DealCards(const std::vector<Card>& drawn);
  void DealCardsAnimated(const Sequence& sequence, float dealTime, const SlotSounds& sounds,
                         const std::vector<Card>& drawn);

  void EvaluateHand();
  // Credits per coin; it is this hand's only right after EvaluateHand.
  std::int64_t GetWinAmount() const { return videoPokerGame->winAmount; }

 private:
  void ShowIn(int slot, const Card& card);
  void HideWin();

  CardDeck multiHandDeck;
  Handle<VideoPokerGame> videoPokerGame;
};

}  // namespace Dervanto
