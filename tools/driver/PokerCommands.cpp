// The commands that ask the video poker rules about a hand, without a table.
#include <nlohmann/json.hpp>

#include "games/videopoker/advisor/HoldAdvisor.h"
#include "games/videopoker/cards/Pile.h"
#include "games/videopoker/variants/Catalogue.h"
#include "tools/driver/Commands.h"

namespace tools {
namespace {

using namespace Dervanto;

// Takes the cards named after the first argument out of the deck, so that only a hand it could deal passes.
FiveCards TakeHand(const Request& request, CardDeck deck) {
  FiveCards hand;
  for (int i = 0; i < kHandSize; ++i) {
    const std::string& word = request.words[i + 1];
    if (!Card::Parse(word))
      throw DriverError(fmt::format("'{}' is not a card; write sa, ht, c2 or jr", word));
    const auto found = std::ranges::find(deck.cards, word, &Card::CardString);
    if (found == deck.cards.end()) throw DriverError(fmt::format("The deck has no '{}' left", word));
    hand[i] = *found;
    deck.cards.erase(found);
  }
  return hand;
}

void Hand(const Request& request, Answer& answer) {
  const VariantInfo* variant = FindVariant(request.words[0]);
  if (!variant) throw DriverError(fmt::format("Unknown variant '{}'", request.words[0]));
  Object outsideTheTree("Rules");
  VideoPokerGame& rules = variant->addTo(outsideTheTree);
  rules.SetUpRules();

  CardDeck deck = StandardDeck();
  AddWildCards(deck, rules.jokersWild, rules.deucesWild);
  rules.ReadHand(TakeHand(request, std::move(deck)));
  answer["type"] = HandTypeName(rules.winResult);
  answer["text"] = rules.winString;
  answer["pays"] = rules.winAmount;
}

void Advise(const Request& request, Answer& answer) {
  const int coins = request.Integer(0);
  if (coins < 0) throw DriverError("The coins bet can't be negative");
  const VideoPoker::HoldAdvice advice = VideoPoker::AdviseHold(TakeHand(request, StandardDeck()), coins);
  answer["mask"] = advice.bestmask;
  answer["value"] = advice.bestev;
}

}  // namespace

std::vector<Command> PokerCommands() {
  return {{"hand VARIANT C C C C C", Hand}, {"advise COINS C C C C C", Advise}};
}

}  // namespace tools
