#include "social/marketplace/OpenSeaUtility.h"

#include <algorithm>
#include <span>

#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

std::string OwnOrContracts(const std::string& own, const OpenSeaAsset& asset,
                           std::string OpenSeaAssetContract::*field) {
  if (!engine::Trim(own).empty()) return own;
  return asset.asset_contract ? (*asset.asset_contract).*field : "";
}

bool NameHoldsAny(const OpenSeaAsset* asset, std::span<const char* const> parts) {
  const std::string name = OpenSeaUtility::GetNameForAsset(asset);
  return std::ranges::any_of(parts, [&](const char* part) { return name.find(part) != name.npos; });
}

}  // namespace

std::string OpenSeaUtility::GetNameForAsset(const OpenSeaAsset* asset) {
  return asset ? OwnOrContracts(asset->name, *asset, &OpenSeaAssetContract::name) : "";
}

std::string OpenSeaUtility::GetURLForAsset(const OpenSeaAsset* asset) {
  if (!asset) return "";
  if (!IsHTMLAsset(asset) && !engine::Trim(asset->animation_url).empty()) return asset->animation_url;
  return OwnOrContracts(asset->image_url, *asset, &OpenSeaAssetContract::image_url);
}

bool OpenSeaUtility::IsHTMLAsset(const OpenSeaAsset* asset) { return NameHoldsAny(asset, HTMLAssets); }

bool OpenSeaUtility::HTMLAssetUsesInput(const OpenSeaAsset* asset) { return NameHoldsAny(asset, HTMLInputs); }

bool OpenSeaUtility::IsHiddenAsset(const OpenSeaAsset* asset) {
  return asset && asset->collection && asset->collection->hidden;
}

}  // namespace Dervanto
