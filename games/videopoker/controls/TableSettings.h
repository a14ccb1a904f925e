// The player's table settings, which the lobby and the dialogs write and the games read.
#pragma once

#include <optional>

#include "framework/core/AppSpecificConstants.h"

namespace Dervanto::TableSettings {

inline constexpr auto& kHandCount = DefaultAppSpecificConstants::PreferenceVideoPokerHandCountName;
inline constexpr auto& kCardBack = DefaultAppSpecificConstants::PreferenceVideoPokerCardBackStyle;
inline constexpr auto& kBackgroundColor =
    DefaultAppSpecificConstants::PreferenceVideoPokerBackgroundColorName;
inline constexpr auto& kDealSpeed = DefaultAppSpecificConstants::PreferenceVideoPokerDealSpeedName;
inline constexpr auto& kDoubleUp = DefaultAppSpecificConstants::PreferenceVideoPokerDoubleUpGameOnName;

// None when no colour is stored, or the stored value is not one.
std::optional<Color> BackgroundColor();

}  // namespace Dervanto::TableSettings
