// Paths for the editor tooling. They use "/", and a relative one starts at the game's data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelmar {

class VentrikPathUtility {
 public:
  // Drops one leading and then one trailing "/".
  static std::string FixRelativePath(std::string_view path);
  static std::string ConvertRelativeToAbsolutePath(std::string_view relativePath);

  static bool IsDirectoryExists(std::string_view path);
  static bool IsFileExists(std::string_view path);

  // With its dot.
  static std::string GetExtension(std::string_view filePath);
  static std::string GetFileName(std::string_view filePath);
  static std::string GetFileNameWithoutExtension(std::string_view filePath);
  static std::string GetDirectoryPath(std::string_view path);
  // "a/b/c.asset" gives "a" and "a/b".
  static std::vector<std::string> GetDirectoriesOutOfPath(std::string_view path);
  // "a/b/c/" gives "c".
  static std::string GetPathDirectoryName(std::string_view folderPath);
};

}  // namespace Kelmar
