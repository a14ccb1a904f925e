/*
 * Finds built-in resources by name, builds file URIs and parses manifest text. Each Load
 * specialisation asks a different source, and a miss comes back as that type's empty value, so
 * callers test the result. The URI builder and the manifest parser share one splitter.
 */
#include "framework/core/PSAssetManager.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/Host.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

constexpr char kLineSplitters[] = "\n\r";
constexpr char kTokenSplitters[] = ":";

// Without the empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view splitters) {
  // The pieces are views into the text, so its characters must outlive them.
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find_first_of(splitters, at), text.size());
    if (end > at) pieces.push_back(text.substr(at, end - at));
    // Steps over one splitter. In "a\n\rb" the piece between the two splitters is empty and
    // dropped, which leaves "a" and "b".
    at = end + 1;
  }
  return pieces;
}

}  // namespace

template <>
Template PSAssetManager::Load<Template>(std::string_view path) {
  return FindTemplate(path);
}

template <>
Sprite PSAssetManager::Load<Sprite>(std::string_view path) {
  return AssetFolder().Exists(fmt::format("art/{}.svg", path)) ? Sprite(Art{std::string(path)}) : Sprite();
}

template <>
TextAsset PSAssetManager::Load<TextAsset>(std::string_view path) {
  return AssetFolder().Read(path);
}

std::string PSAssetManager::BundleCachingPath() { return DataFolder().Location() + "/bundles"; }

std::string PSAssetManager::StreamingAssetsManifestURI() {
  return ToUri(AssetFolder().Location() + "/Bundles/manifest");
}

std::string PSAssetManager::ToUri(const std::string& path) {
  if (path.find("://") != std::string::npos) return path;
  const std::string absolute = std::filesystem::absolute(path).lexically_normal().generic_string();
  std::string uri = "file://";
  for (const std::string_view segment : Split(absolute, "/")) uri += "/" + PercentEncode(segment);
  return uri;
}

PSAssetManifest::PSAssetManifest(std::string_view manifestFileText) {
  for (const std::string_view line : Split(manifestFileText, kLineSplitters)) {
    const auto pieces = Split(line, kTokenSplitters);
    const std::string_view value = pieces.size() < 2 ? "" : Trim(pieces[1]);
    // Skips, without a warning, a line that has no value. Past this point there are two pieces, so
    // pieces[0] exists.
    if (value.empty()) continue;
    if (pieces[0] == "BuildTime") {
      // A number that can't be parsed reads as 0, the same as a missing line.
      BuildTime = ParseInt64(value).value_or(0);
    } else if (pieces[0] == "ProtoDB") {
      ProtoDB = value;
    } else {
      LogWarning("Unhandled manifest line: '{}'", Loggable(line));
    }
  }
}

std::vector<std::string> PSAssetManifest::AllFiles() const {
  std::vector<std::string> files{ProtoDB};
  files.insert(files.end(), SceneBundles.begin(), SceneBundles.end());
  return files;
}

}  // namespace Dervanto
