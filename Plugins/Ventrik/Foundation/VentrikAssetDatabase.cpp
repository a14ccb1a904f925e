/*
 * Tidies asset paths and passes them on. Operations on assets trim the path, ask the proxy for any
 * folder that is missing on disk, and then call the proxy; questions about names and existence go
 * to the path utility.
 */
#include "Plugins/Ventrik/Foundation/VentrikAssetDatabase.h"

#include <filesystem>

#include "Plugins/Ventrik/Foundation/VentrikFileUtility.h"
#include "Plugins/Ventrik/Foundation/VentrikPathUtility.h"

namespace Kelmar {

using Paths = VentrikPathUtility;

std::string VentrikAssetDatabase::FixRelativePath(Path path, bool validateFoldersPath) {
  std::string fixed = Paths::FixRelativePath(path);
  if (validateFoldersPath) ValidateFoldersPath(fixed);
  return fixed;
}

void VentrikAssetDatabase::ValidateFoldersPath(Path path) {
  // Parents come before children: when "a/b/c.png" has neither folder, the proxy is asked for "a"
  // below "", then for "b" below "a".
  for (const std::string& folder : Paths::GetDirectoriesOutOfPath(path)) {
    if (IsDirectoryExists(folder)) continue;
    Proxy::CreateFolder(Paths::GetDirectoryPath(folder), Paths::GetPathDirectoryName(folder));
  }
}

void VentrikAssetDatabase::CreateFolder(Path path) {
  // The slash put back makes the last segment count as a folder; "a/b" without it would ask only
  // for "a".
  ValidateFoldersPath(Paths::FixRelativePath(path) + "/");
}

std::string VentrikAssetDatabase::RenameAsset(Path pathName, std::string_view newName) {
  Proxy::RenameAsset(Validated(pathName), newName);
  return "The asset database is available only inside the engine's editor";
}

VentrikAssetDatabase::Names VentrikAssetDatabase::GetDirectories(Path folderPath) {
  return VentrikFileUtility::GetDirectories(Validated(folderPath));
}

std::string VentrikAssetDatabase::GetAbsoluteAssetPath(const Asset& assetObject) {
  return Paths::ConvertRelativeToAbsolutePath(GetAssetPath(assetObject));
}

bool VentrikAssetDatabase::IsAssetInsideFolder(const Asset& assetObject, Path folderPath) {
  // Compares with the direct parent plus a slash, so for "a/b/c.png" only "a/b/" matches, not
  // "a/b" or "a/".
  return folderPath == Paths::GetDirectoryPath(GetAssetPath(assetObject)) + "/";
}

std::string VentrikAssetDatabase::GetExtension(Path filePath) { return Paths::GetExtension(filePath); }

std::string VentrikAssetDatabase::GetFileName(Path filePath) { return Paths::GetFileName(filePath); }

std::string VentrikAssetDatabase::GetAssetNameWithoutExtension(Path filePath) {
  return std::filesystem::path(filePath).stem();
}

bool VentrikAssetDatabase::IsDirectoryExists(Path path) { return Paths::IsDirectoryExists(path); }

bool VentrikAssetDatabase::IsFileExists(Path path) { return Paths::IsFileExists(path); }

}  // namespace Kelmar
