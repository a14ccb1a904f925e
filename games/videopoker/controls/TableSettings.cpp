/*
 * Reads the stored background colour. A missing key quietly gives none, while a malformed value is
 * also reported.
 */
#include "games/videopoker/controls/TableSettings.h"

#include <algorithm>

#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"

namespace Dervanto::TableSettings {

std::optional<Color> BackgroundColor() {
  if (!Prefs().HasKey(kBackgroundColor)) return std::nullopt;
  const std::vector<float> c = PrefsX::GetFloatArray(kBackgroundColor);
  // The size is tested first, so c[0] to c[3] exist. A NaN channel fails the comparisons and is
  // refused.
  if (c.size() == 4 && std::ranges::all_of(c, [](float channel) { return channel >= 0 && channel <= 1; })) {
    return Color{c[0], c[1], c[2], c[3]};
  }
  ReportBadStoredValue(kBackgroundColor);
  return std::nullopt;
}

}  // namespace Dervanto::TableSettings
