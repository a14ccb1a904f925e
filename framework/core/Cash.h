// Coins written as play dollars.
#pragma once

#include <cstdint>
#include <string>

namespace Dervanto {

// In the device's number format, without a currency sign: 123456 coins are "1,234.56" in English.
std::string FormatCash(std::int64_t coins);

}  // namespace Dervanto
