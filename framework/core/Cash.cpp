/*
 * Writes coin amounts as text by taking the English form from FormatHundredths and exchanging its
 * comma and point for the device's own marks.
 */
#include "framework/core/Cash.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Dervanto.h"
#include "platform/engine/Text.h"
#include "platform/services/DeviceInfo.h"

namespace Dervanto {

std::string FormatCash(std::int64_t coins) {
  const auto* device = Service<services::DeviceInfo>();
  const services::NumberMarks marks = device ? device->Marks() : services::NumberMarks{};
  std::string text;
  for (const char character : FormatHundredths(coins)) {
    // A single pass, so a mark just written is not exchanged again: with "." for groups and ","
    // for decimals, "1,234.56" becomes "1.234,56". Replacing all commas and then all points would
    // spoil it.
    text += character == ',' ? marks.group : character == '.' ? marks.decimal : std::string(1, character);
  }
  return text;
}

std::string FormatDollars(std::int64_t coins) { return "$" + FormatCash(coins); }

double CoinsInDollars(std::int64_t coins) {
  // The cast comes before the division, which would otherwise drop the cents: 250 coins are 2.5.
  return static_cast<double>(coins) / DefaultAppSpecificConstants::BET_AMOUNT_MULTIPLIER;
}

}  // namespace Dervanto
