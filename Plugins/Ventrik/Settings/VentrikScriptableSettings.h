// The bases of a settings asset: a JSON object in the game's assets, named after its class.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Plugins/Ventrik/Foundation/PluginVersion.h"
#include "Plugins/Ventrik/Foundation/VentrikAssetDatabase.h"
#include "Plugins/Ventrik/Foundation/VentrikConfig.h"
#include "platform/engine/PerGame.h"

class VentrikScriptableSettings : public Kelmar::Asset {
 public:
  std::string LastVersionCode;

  virtual std::string_view PluginName() const = 0;
  virtual std::string_view DocumentationURL() const = 0;
  virtual std::string_view SettingsUIMenuItem() const = 0;

  Kelmar::PluginVersionHandler& GetPluginVersion();
  std::string GetFormattedVersion();

 protected:
  virtual std::string_view BasePath() const = 0;

 private:
  std::optional<Kelmar::PluginVersionHandler> s_pluginVersion;
};

namespace Kelmar {

// T gives its asset's name as kAssetName, and reads it with `static std::optional<T> Load()`.
template <class T>
class VentrikScriptableSingleton : public VentrikScriptableSettings {
 public:
  // Loaded on first use; the defaults when there is no usable asset.
  static T& Instance() {
    std::optional<T>& instance = engine::PerGame<Statics>().s_instance;
    if (!instance) instance = T::Load();
    if (!instance) SaveToAssetDatabase(instance.emplace());
    return *instance;
  }

  static std::string FormattedVersion() { return Instance().GetFormattedVersion(); }
  static PluginVersionHandler& PluginVersion() { return Instance().GetPluginVersion(); }
  static const std::string& Version() { return Instance().LastVersionCode; }

  // False when that is the version already.
  static bool UpdateVersion(const std::string& vercioncCode) {
    if (!Version().empty() && Version() == vercioncCode) return false;
    Instance().LastVersionCode = vercioncCode;
    Save();
    return true;
  }

  // A built game cannot change its assets, so none of these stores anything.
  static void Save() { SetDirty(Instance()); }
  static void SetDirty(const Asset& /*target*/) {}
  static void Delete() { VentrikAssetDatabase::DeleteAsset(VentrikAssetDatabase::GetAssetPath(Instance())); }
  void SaveSettings() { SaveToAssetDatabase(Instance()); }

 private:
  struct Statics {
    std::optional<T> s_instance;
  };

  static void SaveToAssetDatabase(const T& asset) {
    VentrikAssetDatabase::CreateAsset(
        asset, std::string(VentrikConfig::VENTRIK_SETTINGS_PATH) + T::kAssetName + ".asset");
  }
};

}  // namespace Kelmar
