// The social network manager's app requests, received and sent.
#include <algorithm>

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "social/gifts/GiftButtons.h"
#include "social/links/Utility.h"
#include "social/network/FacebookManager.h"
#include "social/network/RequestLists.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;
using services::SocialNetwork;

// Yields an empty text for a record without an id. It also serves as the projection by which
// CacheRequests searches the cache.
std::string IdOf(const GraphRecord& request) { return FacebookManager::GetDataValueForKey(request, "id"); }

}  // namespace

// What sets a gift apart from a call for help in SendRequest. Only the pointers are kept, and the
// answer reads some of them on a later frame, so they must point to texts that live until then.
struct FacebookManager::RequestKind {
  const char* operation;
  const char* message;
  const char* dataWord;
  const char* title;
  const char* sentListKey;
  bool isGift;
};

void FacebookManager::FetchGifts() {
  if (!IsLoggedIn()) return LogInfo("Opened gifts without an access token");
  Get("/me/apprequests", &FacebookManager::RequestsCallback);
}

void FacebookManager::RequestsCallback(const Result& result) {
  LogInfo("Got the request response ");
  if (!result.error.empty()) return LogInfo("No Request Received from Facebook");
  // An answer without a list leaves the cache alone and mends nothing, while an empty list still
  // reaches the mending in CacheRequests.
  if (auto requests = ParseGraphList(result.body)) CacheRequests(std::move(*requests));
  GiftsButton::InitAllBadges();
}

// Merges instead of replacing. A known id gets the newer record in its old place, a new one goes
// to the end, and a cached request that the answer lacks stays. A cache of 7, 8 and an answer of
// 8, 9 give 7, 8, 9.
void FacebookManager::CacheRequests(std::vector<GraphRecord> requests) {
  for (GraphRecord& request : requests) {
    const std::string id = IdOf(request);
    // A request under the default gift's id could never be consumed.
    if (id == kDefaultGiftId || deletedRequests_.contains(id)) continue;
    const auto cached = std::ranges::find(Requests, id, IdOf);
    (cached == Requests.end() ? Requests.emplace_back() : *cached) = std::move(request);
  }
  // A damaged list of collected requests holds every one of them until the requests on hand are known: any
  // of those might have been collected, and no later one can have been.
  std::vector<std::string> onHand;
  // Taken from the whole cache after the merge, so requests from earlier fetches are covered as
  // well as those just received.
  for (const GraphRecord& request : Requests) onHand.push_back(IdOf(request));
  PendingDeletions::Mend(onHand);
}

int FacebookManager::GetUnprocessedRequestCount() const {
  // Governs the logging alone; the count rests on Contains.
  const bool anyCollected = !PendingDeletions::All().empty();
  return static_cast<int>(std::ranges::count_if(Requests, [&](const GraphRecord& request) {
    if (anyCollected) LogInfo("does contain the id {}", Loggable(IdOf(request)));
    // A damaged list holds every id: nothing counts as waiting that might have been collected.
    return !PendingDeletions::Contains(IdOf(request));
  }));
}

// The predicate reads requestID while erase_if moves records about, so the reference must not
// point into Requests.
void FacebookManager::ForgetRequest(const std::string& requestID) {
  std::erase_if(Requests, [&](const GraphRecord& request) { return IdOf(request) == requestID; });
}

// Does not put the id on the pending list itself. DeleteConsumedRequests can retry a failed
// deletion only if the id is already there.
void FacebookManager::ConsumeRequest(const std::string& requestID) {
  if (requestID == kDefaultGiftId || !CheckNetworkId(requestID)) return;
  // Keeps its own copy of the id for the later frame. After an error, or an answer without
  // "request", the pending list is left as it was, so a fetch may cache the request again without
  // its being counted while that list holds it.
  const auto answered = [this, requestID](const Result& result) {
    if (!result.error.empty()) return LogError("{}", Loggable(result.error));
    if (!GraphAnswerHas(result.body, "request")) return;
    // Once off the pending list, a copy from an overlapping fetch could be collected a second time.
    deletedRequests_.insert(requestID);
    // A fetch answered since the deletion was asked for may have put the request back.
    ForgetRequest(requestID);
    PendingDeletions::Remove(requestID);
    // The request lists leave flushing to their callers.
    Prefs().Flush();
  };
  LogInfo("Attempting to delete appRequest {}", Loggable(requestID));
  Network().Graph(SocialNetwork::Method::Delete, requestID, Guard(answered));
  LogInfo("We are trying to remove the request");
  ForgetRequest(std::string(requestID));  // A copy, as the caller's text may lie in the cache.
}

void FacebookManager::DeleteConsumedRequests() {
  // All returns a list of its own, so removals can't disturb the loop.
  for (const std::string& id : PendingDeletions::All()) ConsumeRequest(id);
}

void FacebookManager::SendGiftRequest(const std::string& appUsers, Callback callback, Callback notSent) {
  SendRequest({"SendGiftRequest", "Gift free coins to your friends!", Config::GiftRequestKey,
               "Send coins to your friends", Config::SentGiftMessagesListKey, true},
              appUsers, std::move(callback), std::move(notSent));
}

void FacebookManager::SendHelpRequest(const std::string& appUsers, Callback callback, Callback notSent) {
  SendRequest({"SendHelpRequest", "Ask you friends for some coins!", Config::HelpRequestKey,
               "I could use some coins!", Config::SentHelpMessagesListKey, false},
              appUsers, std::move(callback), std::move(notSent));
}

// The recipients in the answer, not appUsers, decide who is recorded. If "11,12" was asked for and
// only 12 is reported, 12 alone gets an entry.
void FacebookManager::SendRequest(const RequestKind& kind, const std::string& appUsers, Callback callback,
                                  Callback notSent) {
  if (appUsers.empty()) return LogError("FacebookManager:{} appUsers is null or empty", kind.operation);
  // Holds copies, since the kind is a temporary of the calling method and is gone by the time a
  // later answer arrives.
  const auto answered = [kind, callback, notSent](const Result& result) {
    if (!result.error.empty()) LogError("{}", Loggable(result.error));
    if (result.error.empty() && result.cancelled) LogInfo("Request cancelled");
    // An answer that names no recipient counts as not sent even without an error; otherwise
    // callback would run though nobody was reached.
    if (!result.error.empty() || result.cancelled || result.recipients.empty()) {
      if (notSent) notSent();
      return;
    }

    // Must stay in scope until callback has run, so that what callback stores joins the same flush
    // as the sent entries.
    const Preferences::Batch together(Prefs());
    for (const std::string& id : result.recipients) {
      if (!CheckNetworkId(id)) continue;
      SentList(kind.sentListKey).Add(id);
      LogInfo("Completed sending gifts to user {}", Loggable(id));
      if (kind.isGift) Ventrik::LogGiftSend(Config::GameCurrencyName, Config::DailyGiftAmount);
    }
    if (callback) callback();
  };
  // The ids travel as one element, joined just as the caller gave them.
  Network().SendAppRequest({.message = kind.message,
                            .to = {appUsers},
                            .maxRecipients = 0,
                            .data = kind.dataWord,
                            .title = kind.title},
                           Guard(answered));
}

// Names no recipients and ignores the answer, so invitations leave no trace in the sent lists.
void FacebookManager::SendAppInvites() {
  Network().SendAppRequest({.message = "Come play this great game!"}, [](const Result&) {});
}

void FacebookManager::SendShareLink() {
  Network().ShareLink(Utility::GetStoreShareUrl(), [](const Result& result) {
    if (result.cancelled || !result.error.empty())
      return LogInfo("ShareLink Error: {}", Loggable(result.error));
    LogInfo("{}", result.postId.empty() ? "ShareLink success!" : Loggable(result.postId));
  });
}

}  // namespace Dervanto
