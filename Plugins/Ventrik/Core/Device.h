// What events say about the machine and the application.
#pragma once

#include <string>
#include <string_view>

namespace Kelmar {

std::string_view PlatformName();
// The ISO 4217 code of the region's currency; "USD" where the machine names no region.
const std::string& RegionCurrencyCode();
std::string DecimalSeparator();
const std::string& ApplicationId();

}  // namespace Kelmar
