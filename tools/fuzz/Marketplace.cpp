// The marketplace's client, with the input as every answer and then as every file of its cache.
#include <algorithm>

#include "platform/services/Http.h"
#include "social/marketplace/AssetFiles.h"
#include "social/marketplace/OpenSeaClient.h"
#include "social/marketplace/OpenSeaUtility.h"
#include "social/marketplace/RecordsJson.h"
#include "tools/fuzz/Rig.h"
#include "tools/fuzz/Targets.h"

namespace tools::fuzz {
namespace {

using namespace Dervanto;
using Client = OpenSeaClient;

// Counted in engine steps: a condition that comes true with the 200th step still passes, since it
// is tested before the count.
constexpr int kMostFrames = 200;

// Gives every request the same body with status 200, whatever was asked, so one input is tried as
// each kind of answer.
struct Server : services::Http {
  bool IsReachable() const override { return online; }
  void Get(Request request, std::function<void(Response)> done) override {
    Require(request.url.starts_with(Client::BaseAddress()), "the key goes to the marketplace alone");
    // Where char is signed, bytes above 0x7f are negative and fail the first test. A '#' would
    // begin a fragment, which HTTP clients don't send.
    Require(std::ranges::all_of(request.url, [](char c) { return c > ' ' && c < 0x7f && c != '#'; }),
            "an address is encoded");
    // The body is copied when the posted call runs, not when Get is called, so the server must
    // still exist then.
    Post([done, this] { done({.status = 200, .body = body}); });
  }

  std::string body;
  bool online = true;
};

void RunUntil(Engine& engine, const std::function<bool()>& done) {
  for (int frame = 0; !done(); ++frame) {
    Require(frame < kMostFrames, "every request comes to an end");
    engine.Step(Driver::kFrame);
  }
}

void CheckHeldAssets() {
  const Client::Assets held = Client::FetchedAssets();
  // The list and each entry may be null, since the input decides what was parsed.
  if (!held || !held->assets) return;
  for (const AssetRef& asset : *held->assets) {
    if (!asset) continue;
    Require(Client::OwnsAssetWithID(asset->id), "a held asset is owned");
    Require(marketplace::ReadAsset(marketplace::ToJson(*asset)) == *asset, "an asset reads back the same");
    OpenSeaUtility::GetURLForAsset(asset.get());
  }
  Client::GetCollectionURLs();
}

}  // namespace

void Marketplace(std::string_view input) {
  Rig rig;
  Engine engine(rig.AsHost());
  const auto server = std::make_shared<Server>();
  server->body = input;
  Provide<services::Http>(server);
  Client& client = Root().AddChild("Client").Add<Client>();
  engine.Step(Driver::kFrame);

  int reports = 0;
  const auto report = [&](const auto&) { ++reports; };
  const auto count = [&](const auto& root) { report(root.AssetCount()); };
  client.FetchAssets("wallet", nullptr, report, report);
  client.FetchAssetsInCollection("cats", nullptr, count, report);
  client.DownloadCollectionStats("cats", count, report);
  client.DownloadOwnedCollectionsStats("wallet", count, report);
  // At least four, not exactly four, so that a request reporting twice can't keep the wait from
  // ending.
  RunUntil(engine, [&] { return reports >= 4; });
  CheckHeldAssets();
  Client::SaveCacheToDisk();

  const auto reload = [&](bool online) {
    server->online = online;
    Client::ClearCache();
    Client::Deinitialize();
    Client::Initialize();
    RunUntil(engine, Client::Initialized);
    CheckHeldAssets();
  };
  reload(false);
  // Replaces the contents of each file that the run has written, under whatever names the client
  // chose.
  for (auto& [path, bytes] : rig.data.files) bytes = input;
  reload(false);
  // These two are written by name, so they hold the input even if nothing was saved before.
  rig.data.Write("Cache/Assets.json", input);
  rig.data.Write("Collection/AssetData.json", input);
  reload(true);

  // Tested after the reloads, so that a second report arriving late is counted too.
  Require(reports == 4, "each request reports once");
  rig.Check();
}

}  // namespace tools::fuzz
