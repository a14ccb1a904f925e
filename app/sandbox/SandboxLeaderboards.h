// A stand-in for the leaderboard service, kept in leaderboards.json of the data folder.
#pragma once

#include "platform/services/Leaderboards.h"

namespace sandbox {

// Each board starts empty and holds a player's best score, highest first, ten to a page. It is "leaderboard"
// in services.json.
class SandboxLeaderboards : public services::Leaderboards {
 public:
  void GetScores(const std::string& board,
                 std::function<void(Result<services::LeaderboardPage>)> done) override;
  void AddPlayerScore(const std::string& board, double score,
                      std::function<void(Result<services::LeaderboardEntry>)> done) override;
};

}  // namespace sandbox
