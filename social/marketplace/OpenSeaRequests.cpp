// The marketplace client's fetches and their paging.
#include <set>

#include "framework/core/Deployment.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "social/marketplace/Download.h"

namespace Dervanto {

using namespace marketplace;

namespace {

using Failure = OpenSeaClient::Failure;
template <class Result>
using Completion = OpenSeaClient::Completion<Result>;

// Serves both as the limit in the request and as the step of Paging; if the two differed, assets
// would be skipped or fetched twice.
constexpr int kAssetsPerPage = 50;
constexpr int kCollectionsPerPage = 300;
constexpr char kInvalidAddress[] = "Invalid address.";

// Asking for something new keeps a server that ignores the offset from being paged for ever.
class Paging {
 public:
  // `pageSize` has to equal the limit sent with the requests, since it decides both the next
  // offset and whether a page was full.
  explicit Paging(int pageSize) : pageSize_(pageSize) {}

  int offset() const { return offset_; }

  // Takes what identifies each item of a page, and says whether to fetch the next.
  bool GoesOnAfter(const std::vector<std::string>& page) {
    const std::size_t seenBefore = seen_.size();
    seen_.insert(page.begin(), page.end());
    offset_ += pageSize_;
    // With a page size of 50, a first page of 50 new ids moves the offset to 50 and goes on. A
    // second page of 20 is short and ends it, and so does a full page whose ids were all seen
    // before. Repeats within a page count towards its being full, but not as something new.
    return std::ssize(page) >= pageSize_ && seen_.size() > seenBefore;
  }
  bool GoesOnAfter(const AssetList& page) {
    std::vector<std::string> ids;
    // An entry that is none still takes up a place on the page, so it is counted under an empty
    // id; leaving it out would make a full page look short and end the paging early.
    for (const AssetRef& asset : page) ids.push_back(asset ? std::to_string(asset->id) : "");
    return GoesOnAfter(ids);
  }

 private:
  int pageSize_;
  int offset_ = 0;
  // Gathers the ids of all pages so far, not just the previous one.
  std::set<std::string> seen_;
};

// Relative to the base address, as Download expects. The slug is encoded so that a "&" in it can't
// start another parameter.
std::string CollectionPageAddress(const std::string& slug, int offset, int limit) {
  return fmt::format("assets?order_direction=desc&offset={0}&limit={1}&collection={2}", offset, limit,
                     PercentEncode(slug));
}

template <class Record>
Routine DownloadOne(std::string address, std::optional<Record> (*read)(std::string_view),
                    Completion<Record> onComplete, Failure onFailed) {
  std::optional<Record> record;
  co_await Download(address, read, onFailed, &record);
  if (record) Tell(onComplete, *record);
}

// Gathers into a local record, so the client's held assets stay untouched. 120 assets arrive with
// offsets 0, 50 and 100, and the short third page ends the loop. With exactly 100, a third request
// is still made, and its empty page ends it.
Routine PageCollection(std::string slug, OpenSeaClient::Progress onProgress,
                       Completion<RootObject> onComplete, Failure onFailed) {
  RootObject gathered;
  Paging paging(kAssetsPerPage);
  for (bool more = true; more;) {
    std::optional<RootObject> page;
    co_await Download(CollectionPageAddress(slug, paging.offset(), kAssetsPerPage), ReadRootObject, onFailed,
                      &page);
    // Download has told onFailed by now. The pages gathered so far are dropped and onComplete
    // doesn't run.
    if (!page) co_return;
    gathered.AddAssets(page->assets);
    Tell(onProgress, gathered.AssetCount());
    // An answer without an asset list ends the paging as a normal completion.
    more = page->assets && paging.GoesOnAfter(*page->assets);
  }
  Tell(onComplete, gathered);
}

Routine PageOwnedCollections(std::string account, Completion<OpenSeaOwnedCollectionsRoot> onComplete,
                             Failure onFailed) {
  OpenSeaOwnedCollectionsRoot gathered;
  Paging paging(kCollectionsPerPage);
  for (bool more = true; more;) {
    const std::string address = fmt::format("collections?asset_owner={0}&offset={1}&limit={2}",
                                            PercentEncode(account), paging.offset(), kCollectionsPerPage);
    std::optional<OwnedCollectionsPage> page;
    co_await Download(address, ReadOwnedCollections, onFailed, &page);
    if (!page) co_return;
    gathered.AddCollections(page->collections);
    // Paging compares the identities that the reader supplies beside the collections, since it
    // needs one text for each item.
    more = paging.GoesOnAfter(page->identities);
  }
  Tell(onComplete, gathered);
}

}  // namespace

// Ends in a slash, so the addresses added to it start without one.
std::string OpenSeaClient::BaseAddress() { return DeploymentSetting("MarketplaceOrigin") + "/api/v1/"; }

void OpenSeaClient::FetchAssets(Texts tokenIDs, Texts contractAddresses, Completion<AssetList> onComplete,
                                Failure onFailure) {
  // Without a client nothing is started, and neither callback runs.
  if (OpenSeaClient* client = Instance()) {
    client->StartRoutine(FetchTokenBatch(tokenIDs, contractAddresses, onComplete, onFailure));
  }
}

void OpenSeaClient::FetchAssets(std::string accountAddress, Progress onProgress,
                                Completion<Assets> onComplete, Failure onFailed) {
  // Checked before the routine starts, so a blank address leaves the held assets as they were.
  if (Trim(accountAddress).empty()) return Tell(onFailed, kInvalidAddress);
  StartRoutine(FetchAccount(accountAddress, onProgress, onComplete, onFailed));
}

void OpenSeaClient::FetchAssets(Texts addresses, Progress onProgress, Completion<Assets> onComplete,
                                Failure onFailed) {
  if (addresses.empty()) return Tell(onFailed, "No address(es) found.");
  StartRoutine(FetchAccounts(addresses, onProgress, onComplete, onFailed));
}

// The import calls onComplete or onFailed before it returns here, so a callback that asks
// FetchComplete still gets false. The flag is set after a failure as well.
Routine OpenSeaClient::FetchAccount(std::string account, Progress onProgress, Completion<Assets> onComplete,
                                    Failure onFailed) {
  EmptyHeldList();
  fetchComplete = false;
  co_await ImportOpenSeaCollection(account, std::nullopt, onProgress, onComplete, onFailed);
  fetchComplete = true;
}

Routine OpenSeaClient::FetchAccounts(Texts accounts, Progress onProgress, Completion<Assets> onComplete,
                                     Failure onFailed) {
  EmptyHeldList();
  fetchComplete = false;
  std::size_t failures = 0;
  // Refers to a local of this routine, which stays alive while the import is awaited. An import
  // reports at most one failure, so the count is one of accounts and can be compared with their
  // number.
  const Failure countFailure = [&failures](const std::string&) { ++failures; };
  for (const std::string& account : accounts) {
    // The held list isn't emptied between accounts, so progress counts up over all of them. No
    // completion is passed on, because the caller is to hear of one for the whole list.
    co_await ImportOpenSeaCollection(account, std::nullopt, onProgress, nullptr, countFailure);
  }
  // Of three accounts, two failures still end in onComplete, and three end in onFailed. An account
  // that fails on a later page counts as failed, though its earlier pages stay held.
  if (failures == accounts.size()) {
    Tell(onFailed, "Unable to validate address(es).");
  } else {
    Tell(onComplete, fetchedAssets);
  }
  fetchComplete = true;
}

Routine OpenSeaClient::FetchAssets(std::string accountAddress, int offset,
                                   std::optional<std::string> collectionAddress, Failure onError) {
  std::optional<AssetList> page;
  // `page` is dropped here; the assets have reached the held list inside FetchOwnerPage.
  co_await FetchOwnerPage(accountAddress, offset, collectionAddress, onError, &page);
}

Routine OpenSeaClient::FetchOwnerPage(std::string account, int offset, std::optional<std::string> contract,
                                      Failure onError, std::optional<AssetList>* page) {
  const std::string filter = contract ? "&asset_contract_address=" + PercentEncode(*contract) : "";
  // The account goes directly behind OpenSeaBaseUrl, which therefore has to end in "owner=".
  // Account 0xab at offset 50 gives "owner=0xab&limit=50&offset=50", with the contract filter, if
  // there is one, before the limit.
  const std::string url = fmt::format("{}{}{}&limit={}&offset={}", OpenSeaBaseUrl, PercentEncode(account),
                                      filter, kAssetsPerPage, offset);
  services::Http::Response response;
  co_await Send(url, &response);
  if (response.error) {
    LogInfo("{}", Loggable(*response.error));
    co_return Tell(onError, *response.error);
  }

  // The body of an error status is read as well, and so reaches the caller as the marketplace's explanation.
  std::optional<RootObject> root;
  try {
    root = ReadRootObject(response.body);
  } catch (const UnreadableRecord&) {
    // Text that isn't a readable record becomes an empty one, and so takes the path below for an
    // answer without assets, where onError gets the text itself. A blank body leaves `root` none
    // and gets the fixed message instead.
    root.emplace();
  }
  if (!root) {
    LogInfo("error parsing object");
    co_return Tell(onError, "Unable to parse data from " + DeploymentSetting("MarketplaceDomain"));
  }
  if (!root->assets) {
    HeldList();
    LogInfo("There was an issue parsing downloaded data, result: {}", Loggable(WithoutApiKey(response.body)));
    co_return Tell(onError, response.body);
  }

  *page = root->assets;
  // Imports create the list beforehand and so add to it here. The other branch serves a single
  // page fetched with nothing held, or a list forgotten between two pages.
  if (fetchedAssets && fetchedAssets->assets) {
    Hold(*root->assets);
    LogInfo("Fetched {} Additional Assets", root->AssetCount());
  } else {
    fetchedAssets = std::make_shared<RootObject>(*root);
    // This branch bypasses Hold, so it has to drop the index itself.
    assetCache.reset();
    LogInfo("Fetched {} Assets", root->AssetCount());
  }
}

Routine OpenSeaClient::ImportOpenSeaCollection(std::string accountAddress,
                                               std::optional<std::string> collectionAddress,
                                               Progress onProgress, Completion<Assets> onComplete,
                                               Failure onFailed) {
  if (Trim(accountAddress).empty()) co_return Tell(onFailed, kInvalidAddress);
  // Makes sure that an account without assets completes with an empty list and not with a null
  // pointer.
  HeldList();
  Paging paging(kAssetsPerPage);
  for (bool more = true; more;) {
    std::optional<AssetList> page;
    co_await FetchOwnerPage(accountAddress, paging.offset(), collectionAddress, onFailed, &page);
    // onFailed has been told. Pages that already arrived stay held, and onComplete doesn't run.
    if (!page) co_return;
    // Counts everything held, including what was there before this import.
    Tell(onProgress, HeldList().size());
    more = paging.GoesOnAfter(*page);
  }
  Tell(onComplete, fetchedAssets);
}

Routine OpenSeaClient::ImportOpenSeaCollection() {
  // Comes before the wallet is read, so a blank wallet address leaves the held list empty. With no
  // callbacks passed, the caller isn't told of a failure.
  EmptyHeldList();
  const std::string wallet = Prefs().GetString(kWalletAddressKey);
  co_await ImportOpenSeaCollection(wallet, std::nullopt, nullptr, nullptr, nullptr);
}

void OpenSeaClient::FetchAssetsInCollection(std::string collection, int limit,
                                            Completion<RootObject> onComplete, Failure onFailed) {
  StartRoutine(
      DownloadOne(CollectionPageAddress(collection, 0, limit), ReadRootObject, onComplete, onFailed));
}

void OpenSeaClient::FetchAssetsInCollection(std::string collection, Progress onProgress,
                                            Completion<RootObject> onComplete, Failure onFailed) {
  StartRoutine(PageCollection(collection, onProgress, onComplete, onFailed));
}

void OpenSeaClient::DownloadCollectionStats(std::string collection,
                                            Completion<OpenSeaCollectionStatsRoot> onComplete,
                                            Failure onFailed) {
  // Encoding leaves dots as they are, and these two would lead to another path.
  const bool leavesPath = collection == "." || collection == "..";
  // Download refuses an empty address with "URL is invalid.", so these two names end in onFailed
  // and no request is sent.
  const std::string address = leavesPath ? "" : "collection/" + PercentEncode(collection) + "/stats";
  StartRoutine(DownloadOne(address, ReadCollectionStats, onComplete, onFailed));
}

void OpenSeaClient::DownloadOwnedCollectionsStats(std::string address,
                                                  Completion<OpenSeaOwnedCollectionsRoot> onComplete,
                                                  Failure onFailed) {
  StartRoutine(PageOwnedCollections(address, onComplete, onFailed));
}

}  // namespace Dervanto
