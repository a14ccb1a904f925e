/*
 * Runs OpenSeaClient over real HTTP against a local server whose answers are given by the test. A
 * test scripts pages with Serve, starts a fetch, and steps frames in Outcome until a callback has
 * reported; success and failure land in the same list of texts, so a double report shows up too.
 * Asked then hands over the requests for a check of paging and encoding. The cache of held assets
 * is static and is reached through the client's static methods, so StartClient begins with a
 * restart. The later tests cover the cache on disk and the choice of name and address for an
 * asset.
 */
#include <nlohmann/json.hpp>

#include "framework/core/Deployment.h"
#include "platform/device/CurlHttp.h"
#include "platform/engine/Text.h"
#include "social/marketplace/OpenSeaClient.h"
#include "social/marketplace/OpenSeaUtility.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServer.h"

namespace Dervanto {
namespace {

using nlohmann::json;
using Client = OpenSeaClient;
using Texts = Client::Texts;

constexpr char kTryAgain[] = "There was an error processing the request, please try again later.";
constexpr char kEarlierStore[] = "Collection/AssetData.json";

// The contract is the same for all assets, so the token alone makes the name of a saved file:
// asset 2 is stored under the Base64 of "0xC-2".
json Asset(std::int64_t id) {
  return {{"id", id}, {"token_id", std::to_string(id)}, {"asset_contract", {{"address", "0xC"}}}};
}

// Holds the ids from `first` up to, but not including, `first + count`: Page(50, 49) ends with 98,
// and a count of 0 gives an empty list.
std::string Page(int first, int count) {
  json assets = json::array();
  for (int id = first; id < first + count; ++id) assets.push_back(Asset(id));
  return json{{"assets", assets}}.dump();
}

class MarketplaceTest : public testing::EngineTest {
 protected:
  // Requests are really sent; the test decides nothing but whether the device claims to be online.
  // The object is shared with the fixture, so `online` keeps its value across StartClient.
  struct Network : device::CurlHttp {
    bool IsReachable() const override { return online; }
    bool online = true;
  };

  MarketplaceTest() { StartClient(); }

  void StartClient() {
    Restart();
    // The network and the settings have to be in place before the client is added and gets its
    // first step.
    Provide<services::Http>(network);
    SetDeploymentSetting("MarketplaceOrigin", server.Origin());
    SetDeploymentSetting("MarketplaceDomain", "market.test");
    SetDeploymentSetting("OpenSeaAPIKey", "the-key");
    client = Root().AddChild("Client").Add<Client>();
    Step();
  }
  // The last answer is given again and again.
  void Serve(Texts bodies, int status = 200) {
    server.TakeRequests();
    server.Answer(
        [=, served = std::make_shared<std::atomic<std::size_t>>()](auto&, httplib::Response& response) {
          response.status = status;
          response.body = bodies[std::min((*served)++, bodies.size() - 1)];
        });
  }
  // Takes the requests out of the server, so a second call sees later ones only. The common start
  // of the path is cut off, and the key is checked on the way.
  Texts Asked() {
    Texts targets;
    for (const httplib::Request& request : server.TakeRequests()) {
      EXPECT_EQ(request.get_header_value("X-API-KEY"), "the-key");
      targets.push_back(request.target.substr(std::strlen("/api/v1/")));
    }
    return targets;
  }
  void RunUntil(const std::function<bool()>& done) {
    // A failed assertion leaves this function but not the test that called it. Outcome then finds
    // no report and throws at `at(0)`.
    ASSERT_TRUE(testing::Eventually([&] { return Step(), done(); }));
  }
  // The one thing that the callbacks were told.
  std::string Outcome() {
    RunUntil([&] { return !reports.empty(); });
    // Three more steps give an unwanted second report the time to arrive. The list is emptied on
    // return, ready for the next operation.
    Step(3);
    EXPECT_EQ(reports.size(), 1u);
    return std::exchange(reports, {}).at(0);
  }
  void Initialize() {
    Client::Initialize();
    RunUntil(Client::Initialized);
  }

  testing::LocalServer server;
  std::shared_ptr<Network> network = std::make_shared<Network>();
  Handle<Client> client;
  Texts reports;
  // Serves as the recorder for success as well: `held` and Counted pass the number of assets
  // through it as text.
  Client::Failure failed = [this](const std::string& text) { reports.push_back(text); };
  Client::Completion<Client::Assets> held = [this](const auto& root) {
    failed(std::to_string(root->AssetCount()));
  };
  template <class Root>
  Client::Completion<Root> Counted() {
    return [this](const Root& root) { failed(std::to_string(root.AssetCount())); };
  }
};

TEST_F(MarketplaceTest, AnAccountIsPagedWhilePagesAreFullAndBringSomethingNew) {
  // Paging ends with a page that is short or brings nothing new. In the last case the pages hold 0
  // to 49, 45 to 94 and 95: the five repeated ids count once, which makes 96, and the third page
  // is short.
  const std::tuple<Texts, std::size_t, std::string> cases[] = {
      {{Page(0, 50), Page(50, 50), Page(0, 0)}, 3, "100"},
      {{Page(0, 50), Page(50, 49)}, 2, "99"},
      {{Page(0, 50)}, 2, "50"},  // A server that ignores the offset.
      {{Page(0, 50), Page(45, 50), Page(95, 1)}, 3, "96"},
  };
  for (const auto& [pages, requests, count] : cases) {
    Serve(pages);
    float progress = 0;
    client->FetchAssets(
        "a&b=c", [&](float soFar) { progress = soFar; }, held, failed);
    EXPECT_FALSE(Client::FetchComplete());
    // Asset 7 was held after the round before, so this also shows that a new fetch empties the
    // cache at once and not when its answer comes.
    EXPECT_FALSE(Client::OwnsAssetWithID(7));
    EXPECT_EQ(Outcome(), count);
    EXPECT_EQ(progress, std::stof(count));
    EXPECT_TRUE(Client::FetchComplete() && Client::OwnsAssetWithID(7));
    const Texts asked = Asked();
    ASSERT_EQ(asked.size(), requests);
    EXPECT_EQ(asked[1], "assets?owner=a%26b%3Dc&limit=50&offset=50");
  }

  // A first page of assets that are held already does not end the paging.
  Serve({Page(0, 50), Page(200, 4)});
  // The cache still holds 0 to 95 from the last case. The first page adds nothing, the second adds
  // four, and 96 + 4 gives 100. The slash of the contract address is encoded as %2F.
  client->StartRoutine(client->ImportOpenSeaCollection("a", "0x/C", nullptr, held, failed));
  EXPECT_EQ(Outcome(), "100");
  EXPECT_EQ(Asked().at(0), "assets?owner=a&asset_contract_address=0x%2FC&limit=50&offset=0");
}

TEST_F(MarketplaceTest, BadAnswersFailOnceWithTheirReason) {
  // Nesting this deep must end in an ordinary parse error and not exhaust the stack.
  const std::string deep(100'000, '[');
  const std::tuple<std::string, int, std::string, std::string> cases[] = {
      {"null", 200, "Unable to parse data from market.test", kTryAgain},
      {"<html>", 200, "<html>", "The text is not valid JSON"},
      {deep, 200, deep, "The text is not valid JSON"},
      {"[1]", 200, "[1]", "The JSON is not an object"},
      {R"({"detail":"the-key is unknown"})", 401, R"({"detail":"the-key is unknown"})", kTryAgain},
  };
  for (const auto& [body, status, ownerFailure, downloadFailure] : cases) {
    Serve({body}, status);
    // Both kinds of fetch get the same body but word their reasons differently: the owner's fetch
    // mostly hands on the body, the download tells what was wrong with it.
    client->FetchAssets("a", nullptr, held, failed);
    EXPECT_EQ(Outcome(), ownerFailure);
    EXPECT_TRUE(Client::FetchComplete());
    client->FetchAssetsInCollection("c", 5, Counted<RootObject>(), failed);
    EXPECT_EQ(Outcome(), downloadFailure);
  }

  Serve({R"({"assets":[7,{"id":1,"name":[],"traits":[{"value":3},4],"collection":5},null,{"id":2}]})"});
  client->FetchAssets("a", nullptr, held, failed);
  EXPECT_EQ(Outcome(), "1");
  EXPECT_TRUE(log.Saw("empty entry"));
  // A numeric trait value is read as text, and the wrong types of name and collection do not cost
  // the asset its place.
  EXPECT_EQ(Client::GetAssetDataWithID(1)->traits.at(0).value, "3");

  client->FetchAssets(" \t", nullptr, held, failed);
  EXPECT_EQ(Outcome(), "Invalid address.");
  // The blank address is turned down before the cache is cleared, so the asset from the last fetch
  // is still held.
  EXPECT_TRUE(Client::OwnsAssetWithID(1));
  client->DownloadCollectionStats("..", nullptr, failed);
  EXPECT_EQ(Outcome(), "URL is invalid.");
  network->online = false;
  client->DownloadCollectionStats("c", nullptr, failed);
  EXPECT_EQ(Outcome(), "No internet connection available.");
  // The 401 answer above repeats the key in its body, which goes to the callback; the log must not
  // have it even so.
  EXPECT_FALSE(log.Saw("the-key"));
}

TEST_F(MarketplaceTest, AListOfAddressesReportsOnceAndCancellingNever) {
  // One bad address does not spoil the list. Ids 0, 1 and 1, 2 join to 3 assets, and a single
  // failed answer before or after a good one is passed over. With "?" for both addresses nothing
  // is left, and the failure is reported once for the whole list.
  const std::pair<Texts, std::string> cases[] = {{{Page(0, 2), Page(1, 2)}, "3"},
                                                 {{"?", Page(0, 2)}, "2"},
                                                 {{Page(0, 1), "?"}, "1"},
                                                 {{"?"}, "Unable to validate address(es)."}};
  for (const auto& [pages, outcome] : cases) {
    Serve(pages);
    client->FetchAssets(Texts{"a", "b"}, nullptr, held, failed);
    EXPECT_EQ(Outcome(), outcome);
    EXPECT_TRUE(Client::FetchComplete());
  }

  Serve({Page(0, 1)});
  client->FetchAssets("a", nullptr, held, failed);
  Client::CancelOperations();
  // The callback clears the cache and then reads the result, so the assets handed over have to
  // outlive the clearing. A report from the cancelled fetch would make two.
  const auto clearFirst = [this](const Client::Assets& root) {
    Client::ClearCache();
    held(root);
  };
  client->FetchAssets(Texts{"b", "c", "d"}, nullptr, clearFirst, failed);
  EXPECT_EQ(Outcome(), "1");
}

TEST_F(MarketplaceTest, CollectionsArePagedAndCountedWithoutBeingHeld) {
  // The second page repeats 40 to 49, so 70 entries make 60 different assets.
  Serve({Page(0, 50), Page(40, 20)});
  client->FetchAssetsInCollection("my cats", nullptr, Counted<RootObject>(), failed);
  EXPECT_EQ(Outcome(), "60");
  EXPECT_EQ(Asked().at(1), "assets?order_direction=desc&offset=50&limit=50&collection=my%20cats");

  // A fractional count is rounded to the nearest whole number and a half goes to the even one: 2.5
  // gives 2, 3.5 gives 4. A missing count is 0.
  Serve({R"({"stats":{"count":2.5}})", R"({"stats":{"count":3.5}})", "{}"});
  for (const char* count : {"2", "4", "0"}) {
    client->DownloadCollectionStats("../x", Counted<OpenSeaCollectionStatsRoot>(), failed);
    EXPECT_EQ(Outcome(), count);
  }
  // With its slash encoded, "../x" stays one segment of the path and can't climb out of it.
  EXPECT_EQ(Asked().at(0), "collection/..%2Fx/stats");

  Serve({json(300, json{{"owned_asset_count", 1}}).dump(),
         R"([{"owned_asset_count":5,"stats":{"num_owners":10,"count":4}},
             {"owned_asset_count":5,"stats":{"num_owners":3,"count":4}}])"});
  client->DownloadOwnedCollectionsStats("a", Counted<OpenSeaOwnedCollectionsRoot>(), failed);
  // The owned counts alone would add up to 300 + 5 + 5 = 310, so the statistics of the last two
  // collections lower the total.
  EXPECT_EQ(Outcome(), "306");
  EXPECT_EQ(Asked().at(1), "collections?asset_owner=a&offset=300&limit=300");
  // None of these downloads may fill the cache of the player's own assets.
  EXPECT_FALSE(Client::FetchedAssets());
}

TEST_F(MarketplaceTest, SavedAssetsReadBackOfflineAndAreRefreshedOnline) {
  json page = json::parse(Page(1, 45));
  page["assets"][0].update({{"token_id", "?????"},  // Its Base64 holds a "/".
                            {"name", "Caf\u00e9"},
                            {"image_url", "own.png"},
                            {"collection", {{"name", "Cats"}, {"hidden", true}}},
                            {"traits", {{{"trait_type", "fur"}, {"value", "red"}}}}});
  page["assets"].push_back(Asset(INT64_MAX));
  Serve({page.dump()});
  client->FetchAssets("a", nullptr, held, failed);
  EXPECT_EQ(Outcome(), "46");
  const OpenSeaAsset first = *Client::GetAssetDataWithID(1);
  Client::SaveCacheToDisk();
  // 46 assets are held but 45 get a file: the one with the largest possible id is not saved, and
  // it is missing from the requests below too.
  EXPECT_EQ(host.data.List("Assets").size(), 45u);
  host.data.files.erase("Assets/" + EncodeBase64("0xC-2") + ".json");
  host.data.files.at("Assets/" + EncodeBase64("0xC-3") + ".json") = "{broken";

  network->online = false;
  StartClient();
  EXPECT_FALSE(Client::OwnsAssetWithID(1));
  Initialize();
  EXPECT_TRUE(log.Saw("Can't read Assets/"));
  // Of the 45 saved assets one file was erased and one broken, which leaves 43. The rest must load
  // in spite of them.
  ASSERT_EQ(Client::FetchedAssets()->AssetCount(), 43);
  EXPECT_EQ(*Client::GetAssetDataWithID(1), first);
  EXPECT_EQ(Client::GetCollectionURLs(), (std::map<std::string, std::string>{{"Cats", "own.png"}}));

  network->online = true;
  StartClient();
  // The 45 saved tokens are asked for in groups of 20, 20 and 5. The first answer brings 19
  // assets, the second fails and the third brings 5, so 24 are held; a failed group does not stop
  // the next.
  Serve({Page(2, 19), "null", Page(41, 5)});
  Initialize();
  EXPECT_TRUE(log.Saw(std::string("[INITIALIZE] ") + kTryAgain));
  EXPECT_EQ(Client::FetchedAssets()->AssetCount(), 24);
  const Texts asked = Asked();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(asked[0].starts_with("assets?token_ids=%3F%3F%3F%3F%3F&token_ids=2&"));
  EXPECT_NE(
      asked[2].find("?token_ids=41&token_ids=42&token_ids=43&token_ids=44&token_ids=45&order_direction=desc&"
                    "asset_contract_addresses=0xC&"),
      std::string::npos);
  // Asset 3 came in with the first group, and its broken file has been replaced.
  EXPECT_TRUE(json::accept(host.data.files.at("Assets/" + EncodeBase64("0xC-3") + ".json")));
}

TEST_F(MarketplaceTest, TheEarlierStoreJoinsTheCacheOrIsSetAside) {
  network->online = false;
  // What a round takes in is still cached in the next: ids 1 and 2 give two, 2 and 3 then add one,
  // and neither an empty nor a broken store changes the three. The old file is gone each time, but
  // the broken one is kept under another name.
  const std::pair<std::string, int> stores[] = {{Page(1, 2), 2}, {Page(2, 2), 3}, {"", 3}, {"{broken", 3}};
  for (const auto& [store, count] : stores) {
    host.data.files[kEarlierStore] = store;
    StartClient();
    Initialize();
    EXPECT_EQ(Client::FetchedAssets()->AssetCount(), count);
    EXPECT_FALSE(host.data.Exists(kEarlierStore));
  }
  EXPECT_EQ(log.Count("Can't read Collection/"), 1);
  EXPECT_EQ(host.data.Read("Collection/AssetData.json.unreadable"), "{broken");
}

TEST_F(MarketplaceTest, WithoutAClientTheStaticOperationsDoNothing) {
  Restart();
  Client::Initialize();
  Client::SaveCacheToDisk();
  // Reported as true even with no client, so whoever waits for it is not held up for good.
  EXPECT_TRUE(Client::Initialized());
  EXPECT_FALSE(Client::FetchComplete() || Client::OwnsAssetWithID(1));
  EXPECT_TRUE(log.Saw("must be attached"));
}

TEST(OpenSeaUtilityTest, AnAnimationIsShownUnlessItIsAWebPage) {
  OpenSeaAsset asset{
      .animation_url = "moving", .name = " ", .asset_contract = {{.name = "Cats", .image_url = "still"}}};
  // The asset's own name is blank, so the contract's name is used.
  EXPECT_EQ(OpenSeaUtility::GetNameForAsset(&asset), "Cats");
  EXPECT_EQ(OpenSeaUtility::GetURLForAsset(&asset), "moving");
  asset.name = "Chromie Squiggle #7";
  // This name marks an asset whose animation is a web page, so the contract's still picture is
  // chosen instead of the animation.
  EXPECT_EQ(OpenSeaUtility::GetURLForAsset(&asset), "still");
  EXPECT_TRUE(OpenSeaUtility::HTMLAssetUsesInput(&asset));
  EXPECT_EQ(OpenSeaUtility::GetURLForAsset(nullptr), "");
}

}  // namespace
}  // namespace Dervanto
