// Files and folders for the editor tooling, by paths relative to the game's data folder. Whatever writes
// makes the folders it needs. What the machine refuses is thrown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelmar {

class VentrikFileUtility {
 public:
  static std::string FixRelativePath(std::string_view path, bool createFolders);
  static bool IsDirectoryExists(std::string_view path);
  static bool IsFileExists(std::string_view path);

  // These replace a file that is there.
  static void CreateFile(std::string_view path) { Write(path, ""); }
  static void Write(std::string_view path, std::string_view contents);
  static void WriteAllLines(std::string_view path, const std::vector<std::string>& contents);
  // Empty when there is no such file.
  static std::string Read(std::string_view path);
  static std::vector<std::string> ReadAllLines(std::string_view path);
  // These do nothing when there is no such file.
  static void CopyFile(std::string_view srcPath, std::string_view destPath);
  static void DeleteFile(std::string_view path);

  static void CreateDirectory(std::string_view path);
  // The folders that lead to the path, but not its last segment.
  static void CreatePathFolders(std::string_view path);
  // Everything below the source goes to the same place below the destination.
  static void CopyDirectory(std::string_view srcPath, std::string_view destPath);
  static void DeleteDirectory(std::string_view folderPath);
  // The absolute paths of the folders directly inside, sorted.
  static std::vector<std::string> GetDirectories(std::string_view folderPath);
};

}  // namespace Kelmar
