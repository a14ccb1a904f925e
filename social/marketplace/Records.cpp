#include "social/marketplace/Records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/engine/Log.h"

namespace Dervanto {

void RootObject::AddAssets(const std::optional<AssetList>& incoming) {
  if (!assets) assets.emplace();
  if (!incoming) return engine::LogError("There is no list of assets to add");
  // A set of the ids held, so that a merge costs in proportion to the assets, however many pages came before.
  std::unordered_set<std::int64_t> held;
  for (const AssetRef& asset : *assets) {
    if (asset) held.insert(asset->id);
  }
  for (const AssetRef& asset : *incoming) {
    if (!asset) return engine::LogError("A list of assets has an empty entry; the rest of it is not added");
    if (held.insert(asset->id).second) assets->push_back(asset);
  }
}

int OpenSeaCollectionStatsRoot::AssetCount() const {
  if (!stats) return 0;
  constexpr double kLimit = std::numeric_limits<int>::max();
  const double rounded = std::nearbyint(static_cast<float>(std::clamp(stats->count, -kLimit, kLimit)));
  return static_cast<int>(std::min(rounded, kLimit));
}

void OpenSeaOwnedCollectionsRoot::AddCollections(const std::vector<OpenSeaOwnedCollection>& incoming) {
  collections.insert(collections.end(), incoming.begin(), incoming.end());
}

std::int64_t OpenSeaOwnedCollectionsRoot::AssetCount() const {
  std::int64_t total = 0;
  for (const auto& [stats, owned] : collections)
    total += owned < 2 || stats.num_owners > stats.count ? 1 : owned;
  return total;
}

void AssetCache::AddAsset(const OpenSeaAsset* asset) {
  if (!asset) return;
  if (seen_ > assets.size()) {  // Entries were taken away: index them afresh.
    listed_.clear();
    seen_ = 0;
  }
  for (; seen_ < assets.size(); ++seen_)
    listed_.emplace(assets[seen_].tokenID, assets[seen_].contractAddress);
  Asset entry{asset->token_id, asset->ContractAddress()};
  if (!listed_.emplace(entry.tokenID, entry.contractAddress).second) return;
  assets.push_back(std::move(entry));
  seen_ = assets.size();
}

}  // namespace Dervanto
