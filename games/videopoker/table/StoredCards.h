// Cards as the table's stored records write them: "sa", "hk", "c2", "jr" for the first joker and "jr2" for
// the second, which would otherwise write itself as the first does. A run of cards is written one after
// another, as "hkc2jr2"; no card's text begins with a digit, so a run reads back one way only.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/videopoker/cards/Pile.h"

namespace Dervanto {

struct VariantInfo;

std::string StoredCardText(const Card& card);
std::string StoredCardRun(std::span<const Card> cards);

// Reads stored cards against the deck of the variant that dealt them. Each card is taken from that deck
// once, so that a card that the variant lacks, or one named twice, is refused; a card read back carries the
// deck's wild mark. A copy reads on from where the original stood.
// The table that a record was played at: its "variant", "hands" and "bet" (the coins that a credit cost).
// None when any of them is missing, unknown or out of range.
struct StoredTable {
  const VariantInfo* variant = nullptr;
  int hands = 0;
  std::int64_t betPerCredit = 0;

  // The most that one round at the table can pay, in coins: every hand paying the variant's most.
  std::int64_t MostPay() const;
};
std::optional<StoredTable> ReadStoredTable(const nlohmann::json& record);

class StoredCardReader {
 public:
  explicit StoredCardReader(const VariantInfo& variant);

  std::optional<Card> Take(std::string_view text);
  // Exactly `count` cards, or none.
  std::optional<std::vector<Card>> TakeRun(std::string_view text, std::size_t count);

 private:
  CardDeck deck_;
};

}  // namespace Dervanto
