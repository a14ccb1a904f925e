// The stored lists that keep track of app requests. Nothing here flushes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dervanto {

// The id of the gift that waits after the first login. It is no request on the network.
inline constexpr char kDefaultGiftId[] = "default";

// The requests that were used up (a gift collected, a call for help answered), but whose deletion the network
// has not confirmed.
class PendingDeletions {
 public:
  static std::vector<std::string> All();
  static bool Contains(const std::string& requestId);
  static void Add(const std::string& requestId);
  static void Remove(const std::string& requestId);
};

// Who was sent one kind of request: an entry "<friend id>_<ticks>" for each send, with the time from which
// that friend may be sent another.
class SentList {
 public:
  static constexpr int kWaitSeconds = 86'400;

  explicit SentList(std::string_view key) : key_(key) {}

  void Add(const std::string& friendId) const;
  // Malformed entries block nobody; a list that can't be read at all blocks everyone.
  bool Blocks(std::string_view friendId) const;

 private:
  std::string key_;
};

}  // namespace Dervanto
