// The project's assets as editor tooling sees them. A built game has no editor behind it, so these handle
// their paths and change nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Tracked;
}

namespace Kelmar {

// Anything that can be kept as an asset.
class Asset {
 public:
  virtual ~Asset() = default;
};

class VentrikAssetDatabase {
 public:
  using Path = std::string_view;
  using Names = std::vector<std::string>;

  // The editor's side of each operation.
  struct VentrikAssetDatabaseProxy {
    static void Create(const Asset&, Path) {}
    static bool CopyAsset(Path, Path) { return false; }
    static std::string Move(Path, Path) { return ""; }
    static bool Delete(Path) { return false; }
    static std::string RenameAsset(Path, std::string_view /*newName*/) { return ""; }
    static Names FindAssets(Path, const Names& /*extentions*/) { return {}; }
    static void Refresh() {}
    static void ImportAsset(Path) {}
    static std::string CreateFolder(Path /*parent*/, std::string_view /*name*/) { return ""; }
    static std::string GetAssetPath(const Asset&) { return ""; }
    template <class T>
    static T* LoadAssetAtPath(Path) {
      return nullptr;
    }
  };
  using Proxy = VentrikAssetDatabaseProxy;

  static std::string FixRelativePath(Path path, bool validateFoldersPath);
  // Asks the editor for each folder on the way that does not exist.
  static void ValidateFoldersPath(Path path);
  static void CreateFolder(Path path);

  static void CreateAsset(const Asset& asset, Path path) { Proxy::Create(asset, Validated(path)); }
  static bool CopyAsset(Path path, Path newPath) {
    return Proxy::CopyAsset(Validated(path), Validated(newPath));
  }
  static std::string MoveAsset(Path oldPath, Path newPath) {
    return Proxy::Move(Validated(oldPath), Validated(newPath));
  }
  static bool DeleteAsset(Path path) { return Proxy::Delete(Validated(path)); }
  // Gives the reason why it failed.
  static std::string RenameAsset(Path pathName, std::string_view newName);
  static void ImportAsset(Path path) { Proxy::ImportAsset(Validated(path)); }
  static void Refresh() { Proxy::Refresh(); }
  template <class T>
  static T* LoadAssetAtPath(Path assetPath) {
    return Proxy::LoadAssetAtPath<T>(Validated(assetPath));
  }

  static Names FindAssets(Path pathToDirectory) { return FindAssetsWithExtentions(pathToDirectory, {}); }
  static Names FindAssetsWithExtentions(Path pathToDirectory, const Names& extentions) {
    return Proxy::FindAssets(pathToDirectory, extentions);
  }
  static Names GetDirectories(Path folderPath);

  static std::string GetAssetPath(const Asset& assetObject) { return Proxy::GetAssetPath(assetObject); }
  static std::string GetAbsoluteAssetPath(const Asset& assetObject);
  static bool IsAssetInsideFolder(const Asset& assetObject, Path folderPath);
  static int GetLocalIdentifierInFile(const engine::Tracked& /*objectOrComponent*/) { return 0; }

  static std::string GetExtension(Path filePath);
  static std::string GetFileName(Path filePath);
  static std::string GetAssetNameWithoutExtension(Path filePath);
  static bool IsDirectoryExists(Path path);
  static bool IsFileExists(Path path);
  static bool IsValidFolder(Path path) { return IsDirectoryExists(path); }

 private:
  static std::string Validated(Path path) { return FixRelativePath(path, true); }
};

}  // namespace Kelmar
