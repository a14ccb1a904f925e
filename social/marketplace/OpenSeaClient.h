// Reads NFT assets and collections from a marketplace's web interface, holds the assets that a wallet owns,
// and caches them for use offline. It does nothing until it is asked, and the game does not ask it yet.
//
// Every callback may be empty. Paging goes on while a page is full and brings something new to that paging.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "framework/core/Dervanto.h"
#include "social/marketplace/Records.h"

namespace Dervanto {

class OpenSeaClient : public Component {
 public:
  using Texts = std::vector<std::string>;
  using Assets = std::shared_ptr<RootObject>;
  using Progress = std::function<void(float assetsSoFar)>;
  using Failure = std::function<void(const std::string&)>;
  template <class Result>
  using Completion = std::function<void(const Result&)>;

  static constexpr char kWalletAddressKey[] = "wallet_account_address";

  std::string OpenSeaBaseUrl = BaseAddress() + "assets?owner=";
  Assets fetchedAssets;  // In the order of arrival; none until something provides it.

  // These act on the scene's client. Without one they warn, and give none, false or nothing.

  static OpenSeaClient* Instance();
  // True without a client.
  static bool Initialized();
  static Assets FetchedAssets();
  // Whether the latest fetch by account or by address list has reported.
  static bool FetchComplete();
  // Holds the cached assets: afresh from the marketplace when online, and else from their files.
  static void Initialize();
  static void Deinitialize();
  static AssetRef GetAssetDataWithID(std::int64_t id);
  static bool OwnsAssetWithID(std::int64_t id) { return GetAssetDataWithID(id) != nullptr; }
  // The picture of each held collection, by its name.
  static std::map<std::string, std::string> GetCollectionURLs();
  // Forgets the held assets; the files stay.
  static void ClearCache() { SetFetchedAssets(nullptr); }
  static void SetFetchedAssets(Assets root);
  // Rewrites the index, and adds the asset files that are missing.
  static void SaveCacheToDisk();
  // Their callbacks never run.
  static void CancelOperations();
  // One batch of at most 20 tokens; nothing is held.
  static void FetchAssets(Texts tokenIDs, Texts contractAddresses, Completion<AssetList> onComplete,
                          Failure onFailure);

  // Replace the held assets with those of one account, or of several. A list fails only when all of it does.
  void FetchAssets(std::string accountAddress, Progress onProgress, Completion<Assets> onComplete,
                   Failure onFailed);
  void FetchAssets(Texts addresses, Progress onProgress, Completion<Assets> onComplete, Failure onFailed);
  Assets GetFetchedAssets() const { return fetchedAssets; }

  // Routines, for the caller to run.

  // Adds one page of an account's assets to those held.
  Routine FetchAssets(std::string accountAddress, int offset, std::optional<std::string> collectionAddress,
                      Failure onError);
  // Adds all of them.
  Routine ImportOpenSeaCollection(std::string accountAddress, std::optional<std::string> collectionAddress,
                                  Progress onProgress, Completion<Assets> onComplete, Failure onFailed);
  // Replaces the held assets with those of the stored wallet.
  Routine ImportOpenSeaCollection();

  // These leave the held assets alone.

  // The first page only.
  void FetchAssetsInCollection(std::string collection, int limit, Completion<RootObject> onComplete,
                               Failure onFailed);
  void FetchAssetsInCollection(std::string collection, Progress onProgress, Completion<RootObject> onComplete,
                               Failure onFailed);
  void DownloadCollectionStats(std::string collection, Completion<OpenSeaCollectionStatsRoot> onComplete,
                               Failure onFailed);
  void DownloadOwnedCollectionsStats(std::string address, Completion<OpenSeaOwnedCollectionsRoot> onComplete,
                                     Failure onFailed);

  static std::string BaseAddress();

 private:
  using IdIndex = std::unordered_map<std::int64_t, AssetRef>;

  Routine RunInitialization();
  // Leaves `page` none when it fails.
  Routine FetchOwnerPage(std::string account, int offset, std::optional<std::string> contract,
                         Failure onError, std::optional<AssetList>* page);
  Routine FetchAccount(std::string account, Progress onProgress, Completion<Assets> onComplete,
                       Failure onFailed);
  Routine FetchAccounts(Texts accounts, Progress onProgress, Completion<Assets> onComplete, Failure onFailed);

  // Made to exist.
  AssetList& HeldList();
  // Without the entries that are none.
  AssetList HeldAssets() const;
  void Hold(const AssetList& assets);
  void EmptyHeldList();
  const IdIndex& Index();

  bool initialized_ = false;
  bool fetchComplete = false;
  std::optional<IdIndex> assetCache;  // Dropped whenever the held list changes.
};

}  // namespace Dervanto
