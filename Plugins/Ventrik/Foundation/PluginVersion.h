// The version record of a part of the package, and the file that holds it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kelmar {

struct PluginVersion {
  int MajorVersion = 0;
  int MinorVersion = 0;
  std::function<void()> SaveDelegate;

  // "3", or "3b2" while there are minor changes.
  std::string ToString() const;
  void UpgradeMinorVersion() { ++MinorVersion; }
  // Folds the minor changes, if there are any, into a new major version.
  void UpgradeMajorVersion();
};

// Reads its file at most once. Without a usable file the version is 0.
class PluginVersionHandler {
 public:
  explicit PluginVersionHandler(std::string_view basePath);

  std::string GetVersion() { return Record().ToString(); }
  bool HasChanges() { return Record().MinorVersion > 0; }
  // Both write the file.
  void UpgrageMinorVersion();
  void UpgrageMajorVersionIfNeed();

 private:
  PluginVersion& Record();
  void Save();

  std::string m_filename;
  std::optional<PluginVersion> m_pluginVersion;
};

}  // namespace Kelmar
