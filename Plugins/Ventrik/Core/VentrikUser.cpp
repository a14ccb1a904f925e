/*
 * Keeps the user's record and the purchase totals in the preferences store. Constructing
 * VentrikUser fills in a missing identifier or install time and counts one session. The getters
 * read the store on each call, so a change shows at once, and the setters flush what they write.
 * Counts and totals are checked on reading, and an unusable one is reported and replaced by a
 * fallback.
 */
#include "Plugins/Ventrik/Core/VentrikUser.h"

#include <cmath>
#include <limits>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/PerGame.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"

using namespace engine;

namespace {

// Changing one of these strings would leave the values already stored on devices unread.
constexpr std::string_view kIdentifier = "ventrik_user_identifier";
constexpr std::string_view kInstallTicks = "ventrik_install_date_ticks";
constexpr std::string_view kSession = "ventrik_session";
constexpr std::string_view kPlayerLevel = "ventrik_player_level";
constexpr std::string_view kLoggedIn = "ventrik_user_logged_in";
constexpr std::string_view kCustomIdentifier = "ventrik_custom_user_identifier";
constexpr std::string_view kAdvertiserTracking = "advertiser_tracking_enabled";
constexpr std::string_view kPurchaseCount = "ventrik_purchase_count";
constexpr std::string_view kPurchaseTotal = "ventrik_purchase_total";

// The store gives its fallback for a value of another type; a negative one has that value reported as well.
constexpr int kWrongType = -1;

void ReportUnusable(std::string_view key) {
  LogWarning("The stored {} cannot be right, and is ignored", key);
}

// None means either no entry or text that does not parse; only the second is reported.
std::optional<Ticks> InstallTime() {
  if (!Prefs().HasKey(kInstallTicks)) return std::nullopt;
  const std::optional<Ticks> ticks = ParseTicks(Prefs().GetString(kInstallTicks));
  if (!ticks) ReportUnusable(kInstallTicks);
  return ticks;
}

int ReadCount(std::string_view key, int fallback) {
  if (!Prefs().HasKey(key)) return fallback;
  const int count = Prefs().GetInt(key, kWrongType);
  // A value of another type arrives as -1, so this one test rejects it together with a stored
  // negative. A missing key has already returned the fallback without a report.
  if (count >= 0) return count;
  ReportUnusable(key);
  return fallback;
}

// Stays at the largest int rather than overflow. An unusable count starts afresh: a stored -7
// reads as 0 and becomes 1. Flushing is left to the caller.
void Increment(std::string_view key) {
  const int count = ReadCount(key, 0);
  if (count < std::numeric_limits<int>::max()) Prefs().SetInt(key, count + 1);
}

void Store(std::string_view key, int value) {
  Prefs().SetInt(key, value);
  Prefs().Flush();
}

}  // namespace

VentrikUser& VentrikUser::Instance() {
  struct Statics {
    VentrikUser _instance;
  };
  return PerGame<Statics>()._instance;
}

VentrikUser::VentrikUser() {
  if (!Prefs().HasKey(kIdentifier)) Prefs().SetString(kIdentifier, NewGuid());
  // An install time that cannot be parsed is also replaced by the present, so the days since
  // install start again at 0.
  if (!InstallTime()) Prefs().SetString(kInstallTicks, std::to_string(LocalNow()));
  Increment(kSession);
  Prefs().Flush();
}

int VentrikUser::GetDaysSinceInstall() const {
  const std::optional<Ticks> installed = InstallTime();
  // Whole periods of 24 hours, not calendar days: 36 hours after the install this is 1.
  return installed ? static_cast<int>((LocalNow() - *installed) / kTicksPerDay) : 0;
}

int VentrikUser::GetSession() const { return ReadCount(kSession, 1); }
int VentrikUser::GetPlayerLevel() const { return ReadCount(kPlayerLevel, 1); }
void VentrikUser::LevelUpPlayer(int newLevel) { Store(kPlayerLevel, newLevel); }

bool VentrikUser::IsLoggedIn() const { return Prefs().GetInt(kLoggedIn) == 1; }
// The flag is stored as 1 or 0, which is what IsLoggedIn compares with.
void VentrikUser::SetLoggedInState(bool loggedIn) { Store(kLoggedIn, loggedIn); }
void VentrikUser::SetAdvertiserTrackingEnabled(bool enabled) { Store(kAdvertiserTracking, enabled); }

std::string VentrikUser::GetPrimaryIdentifier() const {
  // The presence of the key decides, so a custom identifier takes precedence from the moment it is
  // stored.
  return Prefs().HasKey(kCustomIdentifier) ? GetCustomIdentifier() : GetVentrikIdentifier();
}

std::string VentrikUser::GetVentrikIdentifier() const { return Prefs().GetString(kIdentifier); }
std::string VentrikUser::GetCustomIdentifier() const { return Prefs().GetString(kCustomIdentifier); }

void VentrikUser::SetCustomIdentifer(std::string customIdentifier) {
  Prefs().SetString(kCustomIdentifier, std::move(customIdentifier));
  Prefs().Flush();
}

void PurchaseAnalytics::AddPurchase(float amount) {
  Increment(kPurchaseCount);
  // Adds to the checked total, so an unusable one restarts from this amount. One flush then covers
  // both count and total.
  Prefs().SetFloat(kPurchaseTotal, GetPurchaseTotal() + amount);
  Prefs().Flush();
}

int PurchaseAnalytics::GetPurchaseCount() const { return ReadCount(kPurchaseCount, 0); }

float PurchaseAnalytics::GetPurchaseTotal() const {
  if (!Prefs().HasKey(kPurchaseTotal)) return 0;
  const float total = Prefs().GetFloat(kPurchaseTotal, kWrongType);
  // Rejects NaN and infinity as well as the -1 that stands for a wrong type.
  if (std::isfinite(total) && total >= 0) return total;
  ReportUnusable(kPurchaseTotal);
  return 0;
}

float PurchaseAnalytics::GetPurchaseAverage() const {
  const int count = GetPurchaseCount();
  // Without purchases the average is 0, which avoids dividing by zero; two purchases totalling 15
  // give 7.5.
  return count == 0 ? 0 : GetPurchaseTotal() / static_cast<float>(count);
}
