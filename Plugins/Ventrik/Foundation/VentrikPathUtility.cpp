/*
 * Takes path texts apart and asks the disk what they name. The existence tests and the file name
 * functions go through ConvertRelativeToAbsolutePath, while the folder functions work on the text
 * alone.
 */
#include "Plugins/Ventrik/Foundation/VentrikPathUtility.h"

#include <filesystem>

#include "platform/engine/Host.h"

namespace Kelmar {

namespace fs = std::filesystem;

namespace {

fs::path Absolute(std::string_view path) { return VentrikPathUtility::ConvertRelativeToAbsolutePath(path); }

}  // namespace

std::string VentrikPathUtility::FixRelativePath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  // Tested after the first cut, so a lone "/" simply becomes empty.
  if (path.ends_with('/')) path.remove_suffix(1);
  return std::string(path);
}

std::string VentrikPathUtility::ConvertRelativeToAbsolutePath(std::string_view relativePath) {
  // A leading slash does not make a path absolute here: "/a" and "a" give the same place.
  return engine::DataFolder().Location() + "/" + FixRelativePath(relativePath);
}

bool VentrikPathUtility::IsDirectoryExists(std::string_view path) {
  // With an error code to fill, the test gives false for a path that cannot be examined instead of
  // throwing.
  std::error_code unreachable;
  return fs::is_directory(Absolute(path), unreachable);
}

bool VentrikPathUtility::IsFileExists(std::string_view path) {
  std::error_code unreachable;
  return fs::is_regular_file(Absolute(path), unreachable);
}

std::string VentrikPathUtility::GetExtension(std::string_view filePath) {
  return Absolute(filePath).extension();
}

std::string VentrikPathUtility::GetFileName(std::string_view filePath) {
  return Absolute(filePath).filename();
}

std::string VentrikPathUtility::GetFileNameWithoutExtension(std::string_view filePath) {
  return Absolute(filePath).stem();
}

std::string VentrikPathUtility::GetDirectoryPath(std::string_view path) {
  // The text is not trimmed: "a/b/" gives "a/b", while "a/b" gives "a".
  return fs::path(path).parent_path();
}

std::vector<std::string> VentrikPathUtility::GetDirectoriesOutOfPath(std::string_view path) {
  std::vector<std::string> prefixes;
  for (auto slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
    prefixes.emplace_back(path.substr(0, slash));
  }
  return prefixes;
}

std::string VentrikPathUtility::GetPathDirectoryName(std::string_view folderPath) {
  // Without the trimming, the name of "a/b/" would be empty.
  return fs::path(FixRelativePath(folderPath)).filename();
}

}  // namespace Kelmar
