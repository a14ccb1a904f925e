// Which services get the game's events, and how many of them. The asset is assets/VentrikSettings.json; a
// field that it leaves out keeps its default.
#pragma once

#include <array>

#include "Plugins/Ventrik/Settings/EventLevel.h"
#include "Plugins/Ventrik/Settings/VentrikScriptableSettings.h"

namespace Kelmar {

class VentrikSettings : public VentrikScriptableSingleton<VentrikSettings> {
 public:
  static constexpr char kAssetName[] = "VentrikSettings";

  static constexpr std::string_view PLUGIN_NAME = "Ventrik";
  static constexpr std::string_view DOCUMENTATION_URL = "https://example.com/ventrik/docs";
  static constexpr std::string_view PLUGIN_FOLDER = "Assets/Plugins/Ventrik/Productivity/Console/";

  static constexpr std::string_view NONE_ANALYTICS_NAME = "None";
  static constexpr std::string_view FACEBOOK_ANALYTICS_NAME = "Facebook";
  static constexpr std::string_view ENGINE_ANALYTICS_NAME = "Engine";
  static constexpr std::string_view FIREBASE_ANALYTICS_NAME = "Firebase";
  static constexpr std::string_view GAME_ANALYTICS_NAME = "Game Analytics";
  static constexpr std::string_view LEANPLUM_ANALYTICS_NAME = "LeanPlum";
  static constexpr std::string_view PLAYFAB_ANALYTICS_NAME = "Playfab";
  static constexpr std::array analyticsOptions{
      NONE_ANALYTICS_NAME, FACEBOOK_ANALYTICS_NAME, ENGINE_ANALYTICS_NAME, FIREBASE_ANALYTICS_NAME,
      GAME_ANALYTICS_NAME, LEANPLUM_ANALYTICS_NAME, PLAYFAB_ANALYTICS_NAME};

  static constexpr std::string_view NONE_ATTRIBUTION_NAME = "None";
  static constexpr std::string_view KOCHAVA_NAME = "Kochava";
  static constexpr std::string_view APPSFLYER_NAME = "AppsFlyer";
  static constexpr std::string_view ADJUST_NAME = "Adjust";
  static constexpr std::array attributionOptions{NONE_ATTRIBUTION_NAME, KOCHAVA_NAME, APPSFLYER_NAME,
                                                 ADJUST_NAME};

  static constexpr std::string_view NONE_LOGGING = "None";
  static constexpr std::string_view PURCHASES_LOG_LEVEL = "Purchases";
  static constexpr std::string_view STANDARD_LOG_LEVEL = "Standard";
  static constexpr std::string_view FULL_LOG_LEVEL = "Full";
  static constexpr std::array loggingOptions{PURCHASES_LOG_LEVEL, STANDARD_LOG_LEVEL, FULL_LOG_LEVEL};

  // A service is an index into its options and a level is an EventLevel. The names are for people to read.
  int PrimaryAnalyticsService = 0;
  std::string PrimaryAnalyticsName = "None";
  int PrimaryAnalyticsLevel = 3;
  int SecondaryAnalyticsService = 0;
  std::string SecondaryAnalyticsName = "None";
  int SecondaryAnalyticsLevel = 3;
  int ExtraAnalyticsService = 0;
  std::string ExtraAnalyticsName = "None";
  int ExtraAnalyticsLevel = 3;
  int AttributionService = 0;
  std::string AttributionServiceName = "None";
  int AttributionServiceLevel = 2;
  // A fixed set of services at the full level, in place of the slots.
  bool GodMode = false;

  // None, with a logged error, when the asset is missing or malformed.
  static std::optional<VentrikSettings> Load();

  struct Slot {
    int service;
    int level;
  };
  // Primary, secondary, extra.
  std::array<Slot, 3> AnalyticsSlots() const;

  // These take an option's text. A service that is not chosen has level 0.
  int getLogLevelForAnalytics(std::string_view serviceName) const;
  int getLogLevelForAttribution(std::string_view serviceName) const;
  bool isAnalyticsActive(std::string_view serviceName) const;
  bool isAttributionActive(std::string_view serviceName) const;

  // "None" for a value outside the options.
  static std::string_view GetNameForAnalyticsEnum(int value);
  static std::string_view GetNameForAttributionEnum(int value);
  // The build symbol that switches a service's code on.
  static std::string_view GetDefineForAnalyticsService(std::string_view service);
  static std::string_view GetDefineForAttributionService(std::string_view service);

  std::string_view PluginName() const override { return PLUGIN_NAME; }
  std::string_view DocumentationURL() const override { return DOCUMENTATION_URL; }
  std::string_view SettingsUIMenuItem() const override {
    return VentrikConfig::EDITOR_SETTINGS_LIB_MENU_ROOT;
  }

 private:
  std::string_view BasePath() const override { return PLUGIN_FOLDER; }
  // The level of the first slot that holds the service.
  std::optional<int> SlotLevel(std::string_view serviceName) const;
};

}  // namespace Kelmar
