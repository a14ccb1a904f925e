/*
 * Supplies the platform, currency, decimal mark and application id that events carry, with
 * fallbacks where the machine gives no answer.
 */
#include "Plugins/Ventrik/Core/Device.h"

#include <locale>
#include <stdexcept>

#include "platform/engine/Host.h"
#include "platform/engine/PerGame.h"
#include "platform/services/DeviceInfo.h"

namespace Kelmar {

namespace {

std::string ReadRegionCurrency() {
  constexpr std::size_t kCodeLength = 3;
  try {
    // The international symbol is a three-letter code that may be followed by a separator, so "EUR
    // " is cut to "EUR". A locale without a currency gives a shorter text and falls through to
    // "USD".
    const std::string symbol = std::use_facet<std::moneypunct<char, true>>(std::locale("")).curr_symbol();
    if (symbol.size() >= kCodeLength) return symbol.substr(0, kCodeLength);
  } catch (const std::runtime_error&) {
    // The environment names a locale that is not installed.
  }
  return "USD";
}

}  // namespace

std::string_view PlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Linux";
#endif
}

const std::string& RegionCurrencyCode() {
  // Read once, at the first call; later changes to the environment's locale aren't seen.
  static const std::string code = ReadRegionCurrency();
  return code;
}

std::string DecimalSeparator() {
  const auto* device = engine::Service<services::DeviceInfo>();
  return device ? device->Marks().decimal : ".";
}

const std::string& ApplicationId() { return engine::GetHost().identifier; }

}  // namespace Kelmar
