// The bookkeeping of gifts: which are waiting, collecting them, and who may be sent one.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Dervanto.h"
#include "framework/core/Event.h"
#include "social/network/GraphRecords.h"
#include "social/network/RequestLists.h"

namespace Dervanto {

// What gifts need of the VIP table.
class GiftAllowancePort {
 public:
  virtual ~GiftAllowancePort() = default;
  // How many gifts a day the player's tier allows. It is shown, not enforced.
  virtual int GetMaxGiftAllowance() = 0;
};

// Its state is all in the preference store and the social network manager's cache.
class GiftManager : public Component {
 public:
  struct Gift {
    std::string from;
    std::string to;
    std::string amount;
    std::string giftId;
    std::string giftType;
  };

  static constexpr int GiftTime = SentList::kWaitSeconds;

  // None, with a warning, when the scene has no manager.
  static GiftManager* Instance();

  // The gift that waits after the first login on a device.
  static void AddDefaultGift();
  static bool HasDefaultGift();
  static void ClearDefaultGift();

  // The default gift and the uncollected requests; 0 for a player who is not logged in.
  static int GetGiftCount();
  static bool HasGifts() { return GetGiftCount() > 0; }
  static std::vector<GraphRecord> GetRequests();

  // False for a day after each confirmed send of that kind.
  static bool EligibleToSendGift(const std::string& userId);
  static bool EligibleToSendHelpRequest(const std::string& userId);
  static void SendGift(const std::string& friendId);
  // Answers a friend's call for help with a gift, if that friend may be sent one. The request is used up only
  // once the network confirms that the gift reached the friend, and in the flush that records the gift; then
  // `answered` runs. `notAnswered` runs when the network answers otherwise; the request stays. False, and
  // nothing is sent, when the friend had a gift from the player in the last day.
  static bool AnswerHelp(const std::string& requestId, const std::string& friendId, Callback answered,
                         Callback notAnswered);

  // Uses up a request, or the default gift, without paying for it.
  static void ConsumeRequest(const std::string& giftId);
  // Pays for a gift and uses it up, with the coins and the mark in one flush. False, and nothing is paid, for
  // one that is no longer waiting.
  static bool Collect(const std::string& giftId, std::int64_t amount);

 private:
  static bool EligibleToSendItem(const std::string& userId, std::string_view itemKey);
  static bool IsWaiting(const std::string& giftId);
};

}  // namespace Dervanto
