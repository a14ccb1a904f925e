// What the NFT marketplace answers, and what is cached of it. The fields bear the names of their JSON keys.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Dervanto {

struct OpenSeaAssetContract {
  std::string address, name, symbol, image_url, description, external_link;
  bool operator==(const OpenSeaAssetContract&) const = default;
};

struct OpenSeaCollection {
  std::string name, description, image_url;
  bool hidden = false;
  bool operator==(const OpenSeaCollection&) const = default;
};

struct OpenSeaTrait {
  std::string trait_type, value, display_type;
  bool operator==(const OpenSeaTrait&) const = default;
};

struct OpenSeaAsset {
  std::int64_t id = 0;
  std::string token_id, background_color, image_url, animation_url, name, external_link, permalink,
      description;
  std::optional<OpenSeaAssetContract> asset_contract;
  std::optional<OpenSeaCollection> collection;
  std::vector<OpenSeaTrait> traits;

  std::string ContractAddress() const { return asset_contract ? asset_contract->address : ""; }
  bool operator==(const OpenSeaAsset&) const = default;
};

using AssetRef = std::shared_ptr<const OpenSeaAsset>;
// An entry may be none.
using AssetList = std::vector<AssetRef>;

struct RootObject {
  std::optional<AssetList> assets;

  int AssetCount() const { return assets ? static_cast<int>(assets->size()) : 0; }
  // Appends the assets whose ids are new. No list, or an entry that is none, is logged and ends the merge.
  void AddAssets(const std::optional<AssetList>& incoming);
};

struct OpenSeaCollectionStats {
  double count = 0;
};

struct OpenSeaCollectionStatsRoot {
  std::optional<OpenSeaCollectionStats> stats;

  // Halves go to the even neighbour.
  int AssetCount() const;
};

struct OpenSeaOwnedCollectionStats {
  double count = 0;
  double num_owners = 0;
};

struct OpenSeaOwnedCollection {
  OpenSeaOwnedCollectionStats stats;
  std::int32_t owned_asset_count = 0;
};

struct OpenSeaOwnedCollectionsRoot {
  std::vector<OpenSeaOwnedCollection> collections;

  void AddCollections(const std::vector<OpenSeaOwnedCollection>& incoming);
  // A collection with more owners than items deals in shares of them, and counts once.
  std::int64_t AssetCount() const;
};

// The index of the cached assets.
struct AssetCache {
  struct Asset {
    std::string tokenID, contractAddress;
    bool operator==(const Asset&) const = default;
  };

  std::vector<Asset> assets;

  // Ignores none, and a pair that is listed already.
  void AddAsset(const OpenSeaAsset* asset);

 private:
  // The pairs of the first `seen_` entries of `assets`, so that adding many costs in proportion to them.
  std::set<std::pair<std::string, std::string>> listed_;
  std::size_t seen_ = 0;
};

}  // namespace Dervanto
