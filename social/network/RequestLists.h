// The stored lists that keep track of app requests. Nothing here flushes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dervanto {

// The id of the gift that waits after the first login. It is no request on the network.
inline constexpr char kDefaultGiftId[] = "default";

// The requests that were used up (a gift collected, a call for help answered), but whose deletion the network
// has not confirmed. A damaged list holds every request until the requests on hand are known; then it holds
// those, and a request that arrives later is the player's to collect.
class PendingDeletions {
 public:
  static std::vector<std::string> All();
  static bool Contains(const std::string& requestId);
  static void Add(const std::string& requestId);
  static void Remove(const std::string& requestId);
  // Mends a damaged list with the ids of the requests on hand; see StoredList::Mend.
  static void Mend(const std::vector<std::string>& onHand);
};

// Who was sent one kind of request: an entry "<friend id>_<ticks>" for each send, with the time from which
// that friend may be sent another.
class SentList {
 public:
  static constexpr int kWaitSeconds = 86'400;

  explicit SentList(std::string_view key) : key_(key) {}

  void Add(const std::string& friendId) const;
  // Malformed entries block nobody; a list that can't be read at all blocks everyone until it is mended.
  bool Blocks(std::string_view friendId) const;
  // Mends a damaged list as though each of `listed`, the friends that the game lists now, had been sent one
  // at this moment: none of them is sent another for a day, and anyone else may be sent one at once.
  void Mend(const std::vector<std::string>& listed) const;

 private:
  std::string key_;
};

}  // namespace Dervanto
