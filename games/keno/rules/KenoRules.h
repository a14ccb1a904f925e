// The sizes of the game of keno.
#pragma once

#include <bitset>

namespace Dervanto {

inline constexpr int kKenoNumbers = 80;  // Numbered from 1.
inline constexpr int kKenoBalls = 20;
inline constexpr int kKenoMaxPicks = 10;
inline constexpr int kKenoMaxBetMultiple = 10;
inline constexpr int kKenoLastBallFactor = 4;
inline constexpr int kKenoBonusWinFactor = 2;

// Number n is bit n - 1.
using KenoNumberSet = std::bitset<kKenoNumbers>;

}  // namespace Dervanto
