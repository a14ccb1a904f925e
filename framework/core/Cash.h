// Coins written as play dollars.
#pragma once

#include <cstdint>
#include <string>

namespace Dervanto {

// In the device's number format, without a currency sign: 123456 coins are "1,234.56" in English.
std::string FormatCash(std::int64_t coins);

// The same with the sign: "$1,234.56".
std::string FormatDollars(std::int64_t coins);

double CoinsInDollars(std::int64_t coins);

}  // namespace Dervanto
