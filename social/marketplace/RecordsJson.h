// The marketplace's records as JSON.
//
// A reader gives none for a text that is blank or JSON null, and throws UnreadableRecord for one that is
// malformed or of another shape. A field that is missing or of the wrong type stays empty.
#pragma once

#include <stdexcept>
#include <string_view>

#include "social/marketplace/Records.h"

namespace Dervanto::marketplace {

struct UnreadableRecord : std::runtime_error {
  using runtime_error::runtime_error;
};

struct OwnedCollectionsPage {
  std::vector<OpenSeaOwnedCollection> collections;
  // The records hold nothing that tells two collections apart, so this is each one's whole JSON.
  std::vector<std::string> identities;
};

std::optional<RootObject> ReadRootObject(std::string_view text);
std::optional<OpenSeaAsset> ReadAsset(std::string_view text);
std::optional<OpenSeaCollectionStatsRoot> ReadCollectionStats(std::string_view text);
std::optional<AssetCache> ReadAssetCache(std::string_view text);
// Throws for anything but an array.
std::optional<OwnedCollectionsPage> ReadOwnedCollections(std::string_view text);

// Indented.
std::string ToJson(const OpenSeaAsset& asset);
std::string ToJson(const AssetCache& index);

}  // namespace Dervanto::marketplace
