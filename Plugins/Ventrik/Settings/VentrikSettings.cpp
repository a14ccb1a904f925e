/*
 * Reads the settings from their JSON asset and answers, by service name, who is active and at what
 * level. Load either returns a completely read object or logs an error and returns nothing, after
 * which Instance keeps the defaults. Services are stored as numbers but asked for by text, so a
 * lookup first turns the stored number into its option and then compares. The order of the option
 * arrays therefore ties together the asset, the lookups and the tables of defines.
 */
#include "Plugins/Ventrik/Settings/VentrikSettings.h"

#include <nlohmann/json.hpp>
#include <span>

#include "platform/engine/Host.h"
#include "platform/engine/Log.h"

namespace Kelmar {

using namespace engine;

namespace {

using Options = std::span<const std::string_view>;

// In the order of the options, less "None".
constexpr std::string_view kAnalyticsDefines[] = {
    "VENTRIK_FACEBOOK_ANALYTICS_ENABLED", "VENTRIK_ENGINE_ANALYTICS_ENABLED",
    "VENTRIK_FIREBASE_ANALYTICS_ENABLED", "VENTRIK_GAME_ANALYTICS_ENABLED",
    "VENTRIK_LEANPLUM_ANALYTICS_ENABLED", "VENTRIK_PLAYFAB_ANALYTICS_ENABLED"};
// Needs exactly one entry fewer than attributionOptions, in the same order.
constexpr std::string_view kAttributionDefines[] = {"VENTRIK_KOCHAVA_ATTRIBUTION_ENABLED",
                                                    "VENTRIK_APPSFLYER_ATTRIBUTION_ENABLED",
                                                    "VENTRIK_ADJUST_ATTRIBUTION_ENABLED"};

// Falls back to the first option, so the list must not be empty. Of the four attribution options,
// 3 gives "Adjust", while 4 and -1 both give "None".
std::string_view OptionAt(Options options, int index) {
  return options[index >= 0 && index < std::ssize(options) ? index : 0];
}

std::string_view DefineFor(std::string_view service, Options options, Options defines,
                           std::string_view caller) {
  for (std::size_t i = 0; i < defines.size(); ++i) {
    // Option 0 is "None" and has no define, hence the shift by one: "Firebase" is option 3 and
    // takes define 2. Asking for "None" itself matches nothing and ends in the error below.
    if (options[i + 1] == service) return defines[i];
  }
  LogError("{} Service Not Found {}", caller, service);
  return "None";
}

// Services and levels are small whole numbers. Left to itself the reader would round or wrap anything else.
int ReadIndex(const nlohmann::json& asset, const char* key, int fallback) {
  // Only an absent key falls back. A key that is present with null fails the check below.
  if (!asset.contains(key)) return fallback;
  const nlohmann::json& value = asset[key];
  // The parser marks whole numbers without a minus sign as unsigned, so -1 and 2.0 fail the first
  // test. 3000000000 passes it but exceeds the int maximum of 2147483647.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
    throw std::out_of_range(std::string(key) + " must be a whole number, 0 or more");
  }
  return value.get<int>();
}

VentrikSettings Parse(const std::string& text) {
  const auto asset = nlohmann::json::parse(text);
  // Starts from the defaults, which the reads below pass back as fallbacks for absent keys.
  VentrikSettings settings;
// The member's name is also its JSON key, so renaming a member changes what is read from the
// asset. A value of the wrong type throws, as does an asset that is not a JSON object.
#define READ(field) settings.field = asset.value(#field, settings.field)
#define READ_INDEX(field) settings.field = ReadIndex(asset, #field, settings.field)
  READ(LastVersionCode);
  READ_INDEX(PrimaryAnalyticsService);
  READ(PrimaryAnalyticsName);
  READ_INDEX(PrimaryAnalyticsLevel);
  READ_INDEX(SecondaryAnalyticsService);
  READ(SecondaryAnalyticsName);
  READ_INDEX(SecondaryAnalyticsLevel);
  READ_INDEX(ExtraAnalyticsService);
  READ(ExtraAnalyticsName);
  READ_INDEX(ExtraAnalyticsLevel);
  READ_INDEX(AttributionService);
  READ(AttributionServiceName);
  READ_INDEX(AttributionServiceLevel);
  READ(GodMode);
#undef READ
#undef READ_INDEX
  return settings;
}

}  // namespace

std::optional<VentrikSettings> VentrikSettings::Load() {
  const std::string file = std::string(kAssetName) + ".json";
  try {
    const std::optional<std::string> text = AssetFolder().Read(file);
    // Thrown so that a missing file takes the same path as a malformed one: a single log message
    // and no settings. One bad field likewise discards the fields already read.
    if (!text) throw std::runtime_error("it is not among the assets");
    return Parse(*text);
  } catch (const std::exception& error) {
    LogError("No analytics will be reported, because {} cannot be used: {}", file, error.what());
    return std::nullopt;
  }
}

std::array<VentrikSettings::Slot, 3> VentrikSettings::AnalyticsSlots() const {
  // The order decides between duplicates: a service in the first slot at level 1 and in the third
  // at level 2 is reported at level 1.
  return {{{PrimaryAnalyticsService, PrimaryAnalyticsLevel},
           {SecondaryAnalyticsService, SecondaryAnalyticsLevel},
           {ExtraAnalyticsService, ExtraAnalyticsLevel}}};
}

std::optional<int> VentrikSettings::SlotLevel(std::string_view serviceName) const {
  for (const auto& [service, level] : AnalyticsSlots()) {
    // Compares option texts, so a stored number outside the options counts as "None".
    if (GetNameForAnalyticsEnum(service) == serviceName) return level;
  }
  return std::nullopt;
}

int VentrikSettings::getLogLevelForAnalytics(std::string_view serviceName) const {
  // Level 0 equals EventLevel::PURCHASE, which Admits lets through, so the level does not show
  // whether a service is chosen; isAnalyticsActive does.
  return GodMode ? static_cast<int>(EventLevel::FULL) : SlotLevel(serviceName).value_or(0);
}

int VentrikSettings::getLogLevelForAttribution(std::string_view serviceName) const {
  if (serviceName == GetNameForAttributionEnum(AttributionService)) return AttributionServiceLevel;
  LogError("Invalid service name for analytics log level: {}", serviceName);
  return 0;
}

bool VentrikSettings::isAnalyticsActive(std::string_view serviceName) const {
  // Tests whether a slot was found and not its level, since a chosen service may have level 0.
  return GodMode || SlotLevel(serviceName).has_value();
}

bool VentrikSettings::isAttributionActive(std::string_view serviceName) const {
  return GodMode || serviceName == GetNameForAttributionEnum(AttributionService);
}

std::string_view VentrikSettings::GetNameForAnalyticsEnum(int value) {
  return OptionAt(analyticsOptions, value);
}

std::string_view VentrikSettings::GetNameForAttributionEnum(int value) {
  return OptionAt(attributionOptions, value);
}

std::string_view VentrikSettings::GetDefineForAnalyticsService(std::string_view service) {
  // __func__ puts this method's name into the error message that DefineFor logs.
  return DefineFor(service, analyticsOptions, kAnalyticsDefines, __func__);
}

std::string_view VentrikSettings::GetDefineForAttributionService(std::string_view service) {
  return DefineFor(service, attributionOptions, kAttributionDefines, __func__);
}

}  // namespace Kelmar
