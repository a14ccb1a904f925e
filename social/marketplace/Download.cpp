/*
 * Sends single GET requests to the marketplace and asks for batches of tokens. FetchTokenBatch
 * composes a query and leaves the rest to Download, which awaits Send and reads the answer. Send
 * turns the web service's callback into something a routine can wait for, frame by frame.
 */
#include "social/marketplace/Download.h"

#include "framework/core/AppSpecificConstants.h"
#include "platform/engine/Text.h"

namespace Dervanto::marketplace {

using services::Http;

bool IsOnline() { return Service<Http>() && Service<Http>()->IsReachable(); }

Routine Send(std::string url, Http::Response* response) {
  if (!Service<Http>()) {
    response->error = "This device can't make web requests";
    co_return;
  }
  // Shared, because the routine may be stopped before the answer comes.
  const auto answer = std::make_shared<std::optional<Http::Response>>();
  Http::Request request{.url = url};
  request.headers["X-API-KEY"] = DefaultAppSpecificConstants::OpenSeaAPIKey();
  // The callback owns a share of `answer` and doesn't touch `response`, which belongs to the
  // awaiting routine and may be gone by then.
  Service<Http>()->Get(request, [answer](Http::Response given) { *answer = std::move(given); });
  while (!*answer) co_await NextFrame();
  *response = std::move(**answer);
}

std::string WithoutApiKey(std::string text) {
  const std::string key = DefaultAppSpecificConstants::OpenSeaAPIKey();
  // An empty key would be found at every position without moving `at` forward, so the loop is
  // skipped for it.
  for (std::size_t at = 0; !key.empty() && (at = text.find(key, at)) != text.npos; at += key.size()) {
    text.replace(at, key.size(), key.size(), '*');
  }
  return text;
}

Routine FetchTokenBatch(OpenSeaClient::Texts tokenIds, OpenSeaClient::Texts contractAddresses,
                        OpenSeaClient::Completion<AssetList> onComplete, OpenSeaClient::Failure onFailure) {
  if (!IsOnline()) co_return Tell(onFailure, "Unable to connect to the internet.");
  if (tokenIds.empty() || contractAddresses.empty()) {
    co_return Tell(onFailure, "The provided fields tokenIDs and/or contractAddresses are invalid.");
  }
  std::string address = "assets?";
  // Tokens 7 and 8 of contract 0xab give
  // "assets?token_ids=7&token_ids=8&order_direction=desc&asset_contract_addresses=0xab&limit=20&include_orders=false".
  for (const std::string& id : tokenIds) address += "token_ids=" + PercentEncode(id) + "&";
  address += "order_direction=desc&";
  for (const std::string& contract : contractAddresses) {
    address += "asset_contract_addresses=" + PercentEncode(contract) + "&";
  }
  address += fmt::format("limit={}&include_orders=false", kBatchSize);

  std::optional<RootObject> batch;
  co_await Download(address, ReadRootObject, onFailure, &batch);
  // Download has already told onFailure when `batch` is none, so one outcome is reported, not two.
  if (batch) Tell(onComplete, batch->assets.value_or(AssetList{}));
}

}  // namespace Dervanto::marketplace
