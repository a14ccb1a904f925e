// What a variant pays for each type of hand.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "games/videopoker/rules/PokerHandType.h"
#include "platform/engine/Math.h"

namespace Dervanto {

// The colours of pay-table rows.
struct PaytablePalette {
  static constexpr engine::Color maroon = engine::Color::Hex(0x900000);
  static constexpr engine::Color red = engine::Color::Hex(0xfe1c26);
  static constexpr engine::Color orange = engine::Color::Hex(0xf98121);
  static constexpr engine::Color lightOrange = engine::Color::Hex(0xffb900);
  static constexpr engine::Color yellow = engine::Color::Hex(0xfff200);
  static constexpr engine::Color yellowGreen = engine::Color::Hex(0xffb400);
  static constexpr engine::Color lime = engine::Color::Hex(0x6fd414);
  static constexpr engine::Color green = engine::Color::Hex(0x00a900);
  static constexpr engine::Color aqua = engine::Color::Hex(0x00aa8a);
  static constexpr engine::Color cyan = engine::Color::Hex(0x48dde1);
  static constexpr engine::Color navy = engine::Color::Hex(0x3e79f6);
  static constexpr engine::Color purple = engine::Color::Hex(0x924aff);
  static constexpr engine::Color purpleRed = engine::Color::Hex(0xac1bb0);
  static constexpr engine::Color magenta = engine::Color::Hex(0xef17b9);
  static constexpr engine::Color redPink = engine::Color::Hex(0xed135e);
  static constexpr engine::Color black = engine::Color::Hex(0x000000);
  static constexpr engine::Color white = engine::Color::Hex(0xffffff);
};

struct PaytableItem {
  std::string_view name;  // A literal, so that reading a hand copies no text.
  int payout = 0;         // Credits per coin bet.
  engine::Color color = PaytablePalette::black;
};

struct PaytableRow {
  PokerHandType type;
  PaytableItem item;
};

// Holds each hand type at most once, and is walked in the order in which the rows were added.
class Paytable {
 public:
  // Throws when the type has a row already.
  void Add(PokerHandType type, const PaytableItem& item);

  // None when the type has no row.
  const PaytableItem* Find(PokerHandType type) const {
    const int number = rowNumbers_[static_cast<int>(type)];
    return number > 0 ? &rows_[number - 1].item : nullptr;
  }
  // Throws when the type has no row.
  const PaytableItem& At(PokerHandType type) const;

  // The order for display: the highest pay first, and of equal pays the row that was added later.
  std::vector<PaytableRow> HighestFirst() const;

  int size() const { return static_cast<int>(rows_.size()); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<PaytableRow> rows_;
  std::array<std::uint8_t, kPokerHandTypeCount> rowNumbers_{};  // From 1; 0 for a type without a row.
};

}  // namespace Dervanto
