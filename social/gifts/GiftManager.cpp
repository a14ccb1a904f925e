/*
 * Decides which gifts wait, pays for them once, and limits how often a friend is sent one.
 * Requests come from the network manager's cache, while the default gift, the sent lists and the
 * pending deletions live in stored data. A gift is marked as used up before the network is asked
 * to delete it, and IsWaiting reads that mark, so a request that is still listed can't be
 * collected again.
 */
#include "social/gifts/GiftManager.h"

#include <algorithm>

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/Single.h"
#include "framework/core/StoredList.h"
#include "platform/engine/Preferences.h"
#include "social/gifts/GiftButtons.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;

constexpr char kDefaultGiftKey[] = "default_gift";

}  // namespace

GiftManager* GiftManager::Instance() {
  return Single<GiftManager>::Find("GiftManager must be attached to a scene object");
}

void GiftManager::AddDefaultGift() { Prefs().SetInt(kDefaultGiftKey, 1); }
// The key's presence is the gift; its value is not read.
bool GiftManager::HasDefaultGift() { return Prefs().HasKey(kDefaultGiftKey); }
void GiftManager::ClearDefaultGift() { Prefs().DeleteKey(kDefaultGiftKey); }

int GiftManager::GetGiftCount() {
  const FacebookManager* network = FacebookManager::IsLoggedIn() ? FacebookManager::Instance() : nullptr;
  // The default gift and two unprocessed requests give 3.
  return network ? (HasDefaultGift() ? 1 : 0) + network->GetUnprocessedRequestCount() : 0;
}

std::vector<GraphRecord> GiftManager::GetRequests() {
  const FacebookManager* network = FacebookManager::Instance();
  return network ? network->Requests : std::vector<GraphRecord>();
}

bool GiftManager::EligibleToSendGift(const std::string& userId) {
  return EligibleToSendItem(userId, Config::SentGiftMessagesListKey);
}

bool GiftManager::EligibleToSendHelpRequest(const std::string& userId) {
  return EligibleToSendItem(userId, Config::SentHelpMessagesListKey);
}

bool GiftManager::EligibleToSendItem(const std::string& userId, std::string_view itemKey) {
  const SentList sent(itemKey);
  // Whoever the game lists now might have been sent one a moment before the damage, and counts as sent.
  if (FacebookManager* network = StoredList(itemKey).IsDamaged() ? FacebookManager::Instance() : nullptr) {
    // The id asked about goes in first, so that somebody who is neither a friend nor a sender of a
    // request is covered too.
    std::vector<std::string> listed{userId};
    for (const GraphRecord& record : network->Friends)
      listed.push_back(FacebookManager::GetDataValueForKey(record, "id"));
    for (const GraphRecord& request : network->Requests)
      listed.push_back(FacebookManager::GetDataValueForKey(request, "from.id"));
    // An empty id names nobody, so it must not enter the sent list.
    std::erase(listed, "");
    sent.Mend(listed);
  }
  return !sent.Blocks(userId);
}

void GiftManager::SendGift(const std::string& friendId) {
  if (FacebookManager* network = FacebookManager::Instance()) network->SendGiftRequest(friendId);
}

bool GiftManager::AnswerHelp(const std::string& requestId, const std::string& friendId, Callback answered,
                             Callback notAnswered) {
  FacebookManager* network = FacebookManager::Instance();
  // An absent manager or an empty request id is refused as well, and in each of these cases
  // neither callback runs.
  if (!network || requestId.empty() || !EligibleToSendGift(friendId)) return false;
  // Holds its own copies of the ids and callbacks, so moving `notAnswered` into the request below
  // does not empty the one used here. A confirmed send ends the friend's eligibility, which makes
  // it the test of whether this friend was among the recipients.
  const auto sent = [=] {
    // The network may name other recipients than the one asked.
    if (EligibleToSendGift(friendId)) return notAnswered ? notAnswered() : void();
    // Kept until the network confirms the deletion, so that a kill can't bring the call back.
    PendingDeletions::Add(requestId);
    ConsumeRequest(requestId);
    if (answered) answered();
  };
  network->SendGiftRequest(friendId, sent, std::move(notAnswered));
  return true;
}

void GiftManager::ConsumeRequest(const std::string& giftId) {
  if (giftId.empty()) return LogWarning("no valid ID for gifts");
  // The default gift has no request on the network, so removing its key is enough.
  if (giftId == kDefaultGiftId) return ClearDefaultGift();
  if (FacebookManager* network = FacebookManager::Instance()) network->ConsumeRequest(giftId);
  // Comes after the request is consumed, so that the badges count what is left.
  GiftsButton::InitAllBadges();
}

bool GiftManager::IsWaiting(const std::string& giftId) {
  if (giftId == kDefaultGiftId) return HasDefaultGift();
  const auto isIt = [&](const GraphRecord& request) {
    return FacebookManager::GetDataValueForKey(request, "id") == giftId;
  };
  // A request can stay in the list while its deletion is pending, so the list alone does not prove
  // that it still waits.
  return std::ranges::any_of(GetRequests(), isIt) && !PendingDeletions::Contains(giftId);
}

bool GiftManager::Collect(const std::string& giftId, std::int64_t amount) {
  if (!IsWaiting(giftId)) return false;
  // Opened before the coins are added and alive until the return, so every write below belongs to
  // it. Paying outside it could leave coins without the mark after a kill, and the gift could be
  // paid again.
  const Preferences::Batch together(Prefs());
  AddCoins(together, amount);
  // The default gift needs no mark, as ConsumeRequest deletes its key within the same batch.
  if (giftId != kDefaultGiftId) PendingDeletions::Add(giftId);
  ConsumeRequest(giftId);
  Ventrik::LogGiftAccept(Config::GameCurrencyName, amount);
  return true;
}

}  // namespace Dervanto
