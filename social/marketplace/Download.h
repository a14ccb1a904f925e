// Single requests to the marketplace. A routine that takes a pointer fills it in for the routine awaiting it.
#pragma once

#include "platform/services/Http.h"
#include "social/marketplace/OpenSeaClient.h"
#include "social/marketplace/RecordsJson.h"

namespace Dervanto::marketplace {

inline constexpr std::size_t kBatchSize = 20;
inline constexpr char kRequestFailed[] = "There was an error processing the request, please try again later.";

// By value, so that a callback may clear the held assets that it is being told of.
template <class Callback, class Value>
void Tell(const Callback& callback, Value value) {
  if (callback) callback(value);
}

bool IsOnline();

// With the API key in its header.
Routine Send(std::string url, services::Http::Response* response);
// For logging an answer: a refusal may quote the key that it refuses.
std::string WithoutApiKey(std::string text);

// Fetches an address below the base address and reads the answer. On a failure `record` stays none.
template <class Record>
Routine Download(std::string address, std::optional<Record> (*read)(std::string_view),
                 OpenSeaClient::Failure onFailed, std::optional<Record>* record) {
  if (!IsOnline()) co_return Tell(onFailed, "No internet connection available.");
  if (address.empty()) co_return Tell(onFailed, "URL is invalid.");
  services::Http::Response response;
  co_await Send(OpenSeaClient::BaseAddress() + address, &response);
  try {
    if (response.Succeeded()) *record = read(response.body);
  } catch (const UnreadableRecord& error) {
    co_return Tell(onFailed, error.what());
  }
  if (!*record) Tell(onFailed, kRequestFailed);
}

Routine FetchTokenBatch(OpenSeaClient::Texts tokenIds, OpenSeaClient::Texts contractAddresses,
                        OpenSeaClient::Completion<AssetList> onComplete, OpenSeaClient::Failure onFailure);

}  // namespace Dervanto::marketplace
