// Loading of the game's built-in resources by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"
#include "platform/ui/Sprite.h"

namespace Dervanto {

using TextAsset = std::optional<std::string>;

class PSAssetManager {
 public:
  // A Template by its name, a Sprite by its name in art/, or a TextAsset by its path in the assets. Each
  // type's own "none" when there is no such resource.
  template <class T>
  static T Load(std::string_view path);

  // Fills a variable that is still none.
  template <class T>
  static void InitTemplateReference(std::string_view name, T& variable) {
    if (!variable && !name.empty()) variable = Load<T>(name);
  }

  // The rest serves downloaded bundles. This game ships all of its assets, and downloads none.
  struct Downloads {
    std::string remoteRoot;
    std::string cachePath;
    std::string DownloadedProtoDBPath;
    bool NewFilesSinceLastStartup = false;
    bool ErrorLoadingDLC = false;
    bool ErrorLoadingLKG = false;
  };
  static Downloads& downloads() { return PerGame<Downloads>(); }

  static std::string BundleCachingPath();
  static std::string ManifestPath() { return BundleCachingPath() + "/manifest"; }
  static std::string NewManifestPath() { return BundleCachingPath() + "/newManifest"; }
  static std::string StreamingAssetsManifestURI();
  // A file's absolute URI; a text that is a URI already stays as it is.
  static std::string ToUri(const std::string& path);
  static bool DecompressIfCompressed(std::string_view /*filePath*/) { return true; }
};

template <>
Template PSAssetManager::Load<Template>(std::string_view path);
template <>
Sprite PSAssetManager::Load<Sprite>(std::string_view path);
template <>
TextAsset PSAssetManager::Load<TextAsset>(std::string_view path);

// A list of bundles, read from lines of "Key: value".
class PSAssetManifest {
 public:
  explicit PSAssetManifest(std::string_view manifestFileText);

  std::int64_t BuildTime = 0;
  std::string ProtoDB;
  std::vector<std::string> SceneBundles;

  std::vector<std::string> AllFiles() const;
};

}  // namespace Dervanto
