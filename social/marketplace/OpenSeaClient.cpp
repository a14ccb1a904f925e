// The held assets and their cache. The requests are in OpenSeaRequests.cpp.
#include "social/marketplace/OpenSeaClient.h"

#include <limits>

#include "framework/core/Single.h"
#include "platform/engine/Text.h"
#include "social/marketplace/AssetFiles.h"
#include "social/marketplace/Download.h"

namespace Dervanto {

using namespace marketplace;

OpenSeaClient* OpenSeaClient::Instance() {
  return Single<OpenSeaClient>::Find(
      "OpenSeaClient must be attached to a scene object in the editor so that a main panel can be specified");
}

bool OpenSeaClient::Initialized() {
  const OpenSeaClient* client = Instance();
  return !client || client->initialized_;
}

OpenSeaClient::Assets OpenSeaClient::FetchedAssets() {
  const OpenSeaClient* client = Instance();
  return client ? client->fetchedAssets : nullptr;
}

bool OpenSeaClient::FetchComplete() {
  const OpenSeaClient* client = Instance();
  return client && client->fetchComplete;
}

void OpenSeaClient::Initialize() {
  OpenSeaClient* client = Instance();
  if (client && !client->initialized_) client->StartRoutine(client->RunInitialization());
}

void OpenSeaClient::Deinitialize() {
  // The held assets stay; clearing the flag lets Initialize run again.
  if (OpenSeaClient* client = Instance()) client->initialized_ = false;
}

AssetRef OpenSeaClient::GetAssetDataWithID(std::int64_t id) {
  OpenSeaClient* client = Instance();
  return client && client->Index().contains(id) ? client->Index().at(id) : nullptr;
}

std::map<std::string, std::string> OpenSeaClient::GetCollectionURLs() {
  std::map<std::string, std::string> pictures;
  const OpenSeaClient* client = Instance();
  for (const AssetRef& asset : client ? client->HeldAssets() : AssetList{}) {
    const auto& collection = asset->collection;
    // Index keeps the first asset to arrive for an id, so a later duplicate is passed over here.
    // Among the rest, the first asset of a collection decides its picture, because emplace doesn't
    // overwrite. A collection without a picture borrows that asset's own.
    if (GetAssetDataWithID(asset->id) != asset || !collection || Trim(collection->name).empty()) continue;
    pictures.emplace(collection->name,
                     Trim(collection->image_url).empty() ? asset->image_url : collection->image_url);
  }
  return pictures;
}

void OpenSeaClient::SetFetchedAssets(Assets root) {
  OpenSeaClient* client = Instance();
  if (!client) return;
  client->fetchedAssets = std::move(root);
  // The index still points at the assets of the previous list and would go on answering for them.
  client->assetCache.reset();
}

void OpenSeaClient::SaveCacheToDisk() {
  constexpr std::int64_t kNeverCachedId = std::numeric_limits<std::int64_t>::max();
  const OpenSeaClient* client = Instance();
  const AssetList held = client ? client->HeldAssets() : AssetList{};
  // With nothing held the index on disk is left as it is, so saving after ClearCache doesn't wipe
  // it.
  if (held.empty()) return;
  AssetCache index;
  for (const AssetRef& asset : held) {
    // Such an asset gets neither a file nor an index entry.
    if (asset->id == kNeverCachedId) continue;
    SaveAsset(*asset, ExistingFile::Keep);
    index.AddAsset(asset.get());
  }
  SaveIndex(index);
}

void OpenSeaClient::CancelOperations() {
  if (OpenSeaClient* client = Instance()) client->StopRoutines();
}

Routine OpenSeaClient::RunInitialization() {
  // Comes before LoadIndex, so that assets moved from the old store are already in the index that
  // is read.
  MigrateEarlierStore();
  const AssetCache index = LoadIndex();
  if (!index.assets.empty() && !IsOnline()) {
    Hold(LoadAssets(index));
  } else if (!index.assets.empty()) {
    const Completion<AssetList> hold = [this](const AssetList& assets) { Hold(assets); };
    const Failure complain = [](const std::string& text) { LogError("[INITIALIZE] {}", text); };
    // An index of 45 entries is asked for in batches starting at 0, 20 and 40, the last with 5. A
    // batch that fails is logged and the next one still runs, so the held list may end up smaller
    // than the index.
    for (std::size_t first = 0; first < index.assets.size(); first += kBatchSize) {
      Texts tokens, contracts;
      for (std::size_t i = first; i < std::min(first + kBatchSize, index.assets.size()); ++i) {
        tokens.push_back(index.assets[i].tokenID);
        contracts.push_back(index.assets[i].contractAddress);
      }
      co_await FetchTokenBatch(tokens, contracts, hold, complain);
    }
    // Replace, because Keep would leave the older data in files that already exist.
    for (const AssetRef& asset : HeldAssets()) SaveAsset(*asset, ExistingFile::Replace);
  }
  initialized_ = true;
}

// The reference is good only while `fetchedAssets` keeps pointing to the same object and list.
AssetList& OpenSeaClient::HeldList() {
  if (!fetchedAssets) fetchedAssets = std::make_shared<RootObject>();
  return fetchedAssets->assets ? *fetchedAssets->assets : fetchedAssets->assets.emplace();
}

// Returns a copy, so a loop over it isn't disturbed when the held list changes. Callers
// dereference the entries without a test and rely on the nulls being gone.
AssetList OpenSeaClient::HeldAssets() const {
  AssetList held = fetchedAssets ? fetchedAssets->assets.value_or(AssetList{}) : AssetList{};
  std::erase(held, nullptr);
  return held;
}

void OpenSeaClient::Hold(const AssetList& assets) {
  // Called for its effect: AddAssets needs an object to add to.
  HeldList();
  fetchedAssets->AddAssets(assets);
  assetCache.reset();
}

void OpenSeaClient::EmptyHeldList() {
  // Clears the list in place, so anyone who got the shared object from FetchedAssets sees it
  // emptied too.
  HeldList().clear();
  assetCache.reset();
}

// Built on first use after a reset. Code that changes `fetchedAssets` directly must reset
// `assetCache` as well, or lookups by id keep using the old list.
const OpenSeaClient::IdIndex& OpenSeaClient::Index() {
  if (!assetCache) {
    assetCache.emplace();
    for (const AssetRef& asset : HeldAssets()) assetCache->emplace(asset->id, asset);
  }
  return *assetCache;
}

}  // namespace Dervanto
