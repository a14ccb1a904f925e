// The online services' leaderboards. Sort order, page size and player names are the service's own.
//
// Every request is answered exactly once, on a later frame, and fails when kGiveUpSeconds pass.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct LeaderboardEntry {
  std::string playerId;
  std::optional<std::string> playerName;
  double score = 0;
};
using LeaderboardPage = std::vector<LeaderboardEntry>;

class Leaderboards {
 public:
  template <class Value>
  struct Result {
    std::optional<std::string> error;  // None on success,
    std::optional<Value> value;        // and even then this may be missing.
  };

  virtual ~Leaderboards() = default;
  // The first page.
  virtual void GetScores(const std::string& board, std::function<void(Result<LeaderboardPage>)> done) = 0;
  // For the player who is signed in.
  virtual void AddPlayerScore(const std::string& board, double score,
                              std::function<void(Result<LeaderboardEntry>)> done) = 0;
};

}  // namespace services
