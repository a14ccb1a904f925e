/*
 * Creates the plugin's version handler on first request and joins its version with the
 * foundation's into one text.
 */
#include "Plugins/Ventrik/Settings/VentrikScriptableSettings.h"

#include <fmt/core.h>

Kelmar::PluginVersionHandler& VentrikScriptableSettings::GetPluginVersion() {
  // BasePath is pure virtual here, so this cannot run during the base's construction.
  if (!s_pluginVersion) s_pluginVersion.emplace(BasePath());
  return *s_pluginVersion;
}

std::string VentrikScriptableSettings::GetFormattedVersion() {
  return fmt::format("2020.{0}.{1}", VentrikConfig::FoundationVersion().GetVersion(),
                     GetPluginVersion().GetVersion());
}
