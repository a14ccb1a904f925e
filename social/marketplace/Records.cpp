#include "social/marketplace/Records.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Log.h"

namespace Dervanto {

void RootObject::AddAssets(const std::optional<AssetList>& incoming) {
  if (!assets) assets.emplace();
  if (!incoming) return engine::LogError("There is no list of assets to add");
  for (const AssetRef& asset : *incoming) {
    if (!asset) return engine::LogError("A list of assets has an empty entry; the rest of it is not added");
    const auto isSame = [&](const AssetRef& held) { return held && held->id == asset->id; };
    if (std::ranges::none_of(*assets, isSame)) assets->push_back(asset);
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
  const Asset entry{asset->token_id, asset->ContractAddress()};
  if (std::ranges::find(assets, entry) == assets.end()) assets.push_back(entry);
}

}  // namespace Dervanto
