/*
 * Turns a number from the settings into a shared adapter. The number first becomes an option name;
 * options whose adapters are compiled in are built directly, and the others go through a table of
 * class names to a registry of creators held by PerGame. RegisterAdapterType fills that registry,
 * so it must run before the create call that needs the entry. When neither way yields an adapter,
 * the caller gets null and two logged errors.
 */
#include "Plugins/Ventrik/Adapters/AnalyticsAdapterFactory.h"

#include <map>

#include "Plugins/Ventrik/Adapters/AppsFlyerAttributionAdapter.h"
#include "Plugins/Ventrik/Adapters/EngineAnalyticsAdapter.h"
#include "Plugins/Ventrik/Adapters/FacebookAnalyticsAdapter.h"
#include "Plugins/Ventrik/Settings/VentrikSettings.h"
#include "platform/engine/Log.h"

namespace Kelmar {

using namespace engine;

namespace {

using Adapter = AnalyticsAdapterFactory::Adapter;

struct AddedTypes {
  std::map<std::string, std::function<Adapter()>> byFullName;
};

constexpr std::pair<std::string_view, std::string_view> kOptionalClasses[] = {
    {VentrikSettings::FIREBASE_ANALYTICS_NAME, "FirebaseAnalyticsAdapter"},
    {VentrikSettings::GAME_ANALYTICS_NAME, "GameAnalyticsAdapter"},
    {VentrikSettings::LEANPLUM_ANALYTICS_NAME, "LeanPlumAnalyticsAdapter"},
    {VentrikSettings::PLAYFAB_ANALYTICS_NAME, "PlayfabAnalyticsAdapter"},
    {VentrikSettings::KOCHAVA_NAME, "KochavaAttributionAdapter"},
    {VentrikSettings::ADJUST_NAME, "AdjustAttributionAdapter"},
};

// Maps an option to the name its adapter must be registered under: the GAME_ANALYTICS_NAME option
// gives "Kelmar.GameAnalyticsAdapter". An option outside the table gives an empty name instead of
// an error, and the registry lookup then decides.
std::string FullNameFor(std::string_view option) {
  for (const auto& [name, className] : kOptionalClasses) {
    if (name == option) return "Kelmar." + std::string(className);
  }
  return "";
}

Adapter CreateAdded(const std::string& fullName) {
  const auto& types = PerGame<AddedTypes>().byFullName;
  const auto type = types.find(fullName);
  // A creator that returns null looks the same to callers as a name nobody registered: both end in
  // Refuse.
  return type == types.end() ? nullptr : type->second();
}

Adapter Refuse(std::string_view complaint, int adapterType, std::string_view option) {
  LogError("{}{} {}", complaint, adapterType, option);
  LogError("Set a service in the Ventrik Settings Panel");
  return nullptr;
}

}  // namespace

Adapter AnalyticsAdapterFactory::CreateAnalyticsAdapter(int adapterType, int /*level*/) {
  const std::string_view option = VentrikSettings::GetNameForAnalyticsEnum(adapterType);
  // Compiled-in adapters are matched before the registry, so registering a type can't replace
  // them.
  if (option == VentrikSettings::FACEBOOK_ANALYTICS_NAME) return std::make_shared<FacebookAnalyticsAdapter>();
  if (option == VentrikSettings::ENGINE_ANALYTICS_NAME) return std::make_shared<EngineAnalyticsAdapter>();
  const std::string fullName = FullNameFor(option);
  if (Adapter adapter = CreateAdded(fullName)) {
    LogInfo("Create agent of type {0}", fullName);
    return adapter;
  }
  return Refuse("Ventrik Invalid Analytics Adapter setting for create: ", adapterType, option);
}

Adapter AnalyticsAdapterFactory::CreateAttributionAdapter(int adapterType, int /*level*/) {
  const std::string_view option = VentrikSettings::GetNameForAttributionEnum(adapterType);
  if (option == VentrikSettings::APPSFLYER_NAME) return std::make_shared<AppsFlyerAttributionAdapter>();
  if (Adapter adapter = CreateAdded(FullNameFor(option))) return adapter;
  return Refuse("Ventrik Invalid attribution adapter setting for create: ", adapterType, option);
}

void AnalyticsAdapterFactory::RegisterAdapterType(std::string fullName, std::function<Adapter()> create) {
  // Assigning through the index means that a second registration of a name replaces the first.
  PerGame<AddedTypes>().byFullName[std::move(fullName)] = std::move(create);
}

}  // namespace Kelmar
