// The hold advisor's panel: copies of the five cards, with the ones to hold marked.
#pragma once

#include <array>
#include <cstdint>

#include "games/videopoker/views/CardView.h"
#include "platform/ui/Graphics.h"

namespace VideoPoker {

class PokerTrainerView : public engine::Component {
 public:
  Dervanto::CardViews tablePiles;
  std::array<engine::Handle<engine::Object>, Dervanto::kHandSize> holdLabels;  // Shown on the cards to hold.
  engine::Handle<engine::Label> summaryLabel;                                  // Optional.
  int bet = 0;  // The coins that the pay is worked out for.

  // The result of the last analysis: the expected pay in credits, and the hold with bit i for card i.
  double bestev = 0;
  std::uint32_t bestmask = 0;

  // The hand must have no jokers.
  void ShowBestHand(const Dervanto::CardViews& piles);
  void CloseTrainer() { object().SetActive(false); }
};

}  // namespace VideoPoker
