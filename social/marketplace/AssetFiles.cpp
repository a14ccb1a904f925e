/*
 * Stores marketplace assets as JSON, one file each, and finds them again through an index of
 * contract address and token id. Both halves of that pair make up the file name, so an index entry
 * is enough to locate its asset. Load and Save carry the reads and writes and log what goes wrong.
 * The migration writes asset files first, then the index, and removes the old store last, so that
 * an interruption leaves the old store there to be read again.
 */
#include "social/marketplace/AssetFiles.h"

#include <algorithm>

#include "framework/core/Dervanto.h"
#include "platform/engine/Host.h"
#include "platform/engine/Text.h"
#include "social/marketplace/RecordsJson.h"

namespace Dervanto::marketplace {
namespace {

constexpr char kIndexFile[] = "Cache/Assets.json";
constexpr char kEarlierStore[] = "Collection/AssetData.json";
constexpr char kEarlierStoreSetAside[] = "Collection/AssetData.json.unreadable";

// Contract "0xab" with token "7" encodes "0xab-7" and gives "Assets/MHhhYi03.json". Base64 may
// contain a slash, which would name a subfolder, hence the underscore. Changing this scheme would
// leave the files already cached unfound.
std::string AssetFile(const std::string& contractAddress, const std::string& tokenId) {
  std::string name = EncodeBase64(contractAddress + "-" + tokenId);
  std::ranges::replace(name, '/', '_');
  return "Assets/" + name + ".json";
}

// `record` stays none for a missing or blank file. False for one that can't be read.
template <class Record>
bool Load(const std::string& path, std::optional<Record> (*read)(std::string_view),
          std::optional<Record>& record) {
  if (!DataFolder().Exists(path)) return true;
  try {
    const std::optional<std::string> text = DataFolder().Read(path);
    // Thrown so that a file that won't open ends in the same log entry and result as one with
    // malformed text.
    if (!text) throw UnreadableRecord("The file can't be opened");
    record = read(*text);
    return true;
  } catch (const UnreadableRecord& error) {
    LogError("Can't read {}: {}", path, error.what());
    return false;
  }
}

bool Save(const std::string& path, const std::string& text) {
  const bool saved = DataFolder().Write(path, text);
  if (!saved) LogError("Can't write {}", path);
  return saved;
}

// Starts from the present index, so entries already there stay. A failed asset file stops it
// before the index is written.
bool AddToCache(const AssetList& assets) {
  AssetCache index = LoadIndex();
  for (const AssetRef& asset : assets) {
    if (asset && !SaveAsset(*asset, ExistingFile::Keep)) return false;
    index.AddAsset(asset.get());
  }
  return SaveIndex(index);
}

}  // namespace

AssetCache LoadIndex() {
  std::optional<AssetCache> index;
  // The result is ignored: an unreadable index leaves `index` none, and the caller gets an empty
  // one, as for a missing file.
  Load(kIndexFile, ReadAssetCache, index);
  return index.value_or(AssetCache{});
}

bool SaveIndex(const AssetCache& index) { return Save(kIndexFile, ToJson(index)); }

AssetList LoadAssets(const AssetCache& index) {
  AssetList assets;
  for (const AssetCache::Asset& entry : index.assets) {
    std::optional<OpenSeaAsset> asset;
    Load(AssetFile(entry.contractAddress, entry.tokenID), ReadAsset, asset);
    if (asset) assets.push_back(std::make_shared<const OpenSeaAsset>(std::move(*asset)));
  }
  return assets;
}

bool SaveAsset(const OpenSeaAsset& asset, ExistingFile existing) {
  const std::string path = AssetFile(asset.ContractAddress(), asset.token_id);
  // With Keep, an existing file counts as success without its content being compared.
  return (existing == ExistingFile::Keep && DataFolder().Exists(path)) || Save(path, ToJson(asset));
}

void MigrateEarlierStore() {
  if (!DataFolder().Exists(kEarlierStore)) return;
  std::optional<RootObject> store;
  // A blank store passes this test with `store` none and is deleted below. An unreadable one is
  // renamed, so the next start doesn't stumble over it again.
  if (!Load(kEarlierStore, ReadRootObject, store)) {
    if (!DataFolder().Rename(kEarlierStore, kEarlierStoreSetAside))
      LogError("Can't set {} aside", kEarlierStore);
    return;
  }
  // Returning here leaves the old store in place for another attempt, in which asset files already
  // written are kept.
  if (store && store->AssetCount() > 0 && !AddToCache(*store->assets)) return;
  if (!DataFolder().Remove(kEarlierStore)) LogError("Can't delete {}", kEarlierStore);
}

}  // namespace Dervanto::marketplace
