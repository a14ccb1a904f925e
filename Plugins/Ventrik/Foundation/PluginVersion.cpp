/*
 * Keeps a version record in pluginVersion.json below a given folder. The handler loads it through
 * Record on first use, changes it in memory and writes the file after each upgrade call.
 */
#include "Plugins/Ventrik/Foundation/PluginVersion.h"

#include <nlohmann/json.hpp>

#include "Plugins/Ventrik/Foundation/VentrikFileUtility.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"

namespace Kelmar {

std::string PluginVersion::ToString() const {
  return std::to_string(MajorVersion) + (MinorVersion > 0 ? "b" + std::to_string(MinorVersion) : "");
}

// 3b2 becomes 4, while 3 stays 3 because there is nothing to fold in.
void PluginVersion::UpgradeMajorVersion() {
  if (MinorVersion < 1) return;
  ++MajorVersion;
  MinorVersion = 0;
}

PluginVersionHandler::PluginVersionHandler(std::string_view basePath)
    : m_filename(std::string(basePath) + "/pluginVersion.json") {}

void PluginVersionHandler::UpgrageMinorVersion() {
  Record().UpgradeMinorVersion();
  Save();
}

void PluginVersionHandler::UpgrageMajorVersionIfNeed() {
  Record().UpgradeMajorVersion();
  Save();
}

PluginVersion& PluginVersionHandler::Record() {
  if (m_pluginVersion) return *m_pluginVersion;
  // The zero record is stored before the file is tried, so a missing or unreadable file is not
  // tried again.
  PluginVersion& record = m_pluginVersion.emplace();
  if (!VentrikFileUtility::IsFileExists(m_filename)) return record;

  std::string text;
  try {
    text = VentrikFileUtility::Read(m_filename);
    const auto stored = nlohmann::json::parse(text);
    // A missing key counts as 0; one of the wrong type throws, and the record keeps its zeros.
    record = {stored.value("MajorVersion", 0), stored.value("MinorVersion", 0)};
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    engine::LogError("Failed to red from: {} JSON: {}", m_filename, engine::Loggable(text));
  }
  return record;
}

void PluginVersionHandler::Save() {
  const nlohmann::json stored{{"MajorVersion", Record().MajorVersion},
                              {"MinorVersion", Record().MinorVersion}};
  VentrikFileUtility::Write(m_filename, stored.dump());
}

}  // namespace Kelmar
