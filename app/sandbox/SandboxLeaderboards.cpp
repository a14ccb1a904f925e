/*
 * Keeps the boards in one JSON object, with an array of entries under each board's name. Both
 * requests run their work through Respond with the same outage texts. Nothing is held in memory
 * between requests: each reads the file again, and adding a score rewrites it whole.
 */
#include "app/sandbox/SandboxLeaderboards.h"

#include <algorithm>

#include "app/sandbox/Respond.h"
#include "framework/core/Json.h"
#include "framework/core/PSPlayer.h"

namespace sandbox {
namespace {

using namespace Dervanto;
using nlohmann::json;
using services::LeaderboardEntry;
using services::LeaderboardPage;
template <class Value>
using Result = services::Leaderboards::Result<Value>;

constexpr Outage kOutage{"leaderboard", "The leaderboard is unavailable", "The leaderboard did not answer"};
constexpr char kFile[] = "leaderboards.json";
constexpr std::size_t kPageSize = 10;

json ReadBoards() { return ReadJsonObject(DataFolder(), kFile).value_or(json::object()); }

// Takes a copy because indexing a missing key adds a null to the object. That null then fails the
// type check like any wrong value. A board that doesn't exist yet is null itself and gives no
// entries.
LeaderboardPage EntriesOf(json board) {
  LeaderboardPage entries;
  for (json& item : board) {
    if (!item.is_object() || !item["playerId"].is_string() || !item["score"].is_number()) {
      LogWarning("Skipping a malformed entry of {}", kFile);
      continue;
    }
    entries.push_back({.playerId = item["playerId"], .score = item["score"]});
    if (item["playerName"].is_string()) entries.back().playerName = item["playerName"].get<std::string>();
  }
  // Stable, so equal scores keep their order in the file.
  std::ranges::stable_sort(entries, std::greater(), &LeaderboardEntry::score);
  return entries;
}

Result<LeaderboardEntry> Record(const std::string& board, double score) {
  const PSPlayer& player = PSPlayer::Instance();
  LeaderboardEntry best{player.GetUserID(), player.GetDisplayName(), score};
  json boards = ReadBoards();
  json items = json::array();
  const auto keep = [&](const LeaderboardEntry& entry) {
    items.push_back({{"playerId", entry.playerId}, {"score", entry.score}});
    if (entry.playerName) items.back()["playerName"] = *entry.playerName;
  };
  for (const LeaderboardEntry& entry : EntriesOf(boards[board])) {
    if (entry.playerId == best.playerId) {
      // The player's entries merge into one with the highest score: with 900 stored, a new 700
      // leaves 900, and 900 is also what the caller gets back.
      best.score = std::max(best.score, entry.score);
    } else {
      keep(entry);
    }
  }
  // Goes last, so after the stable sort the player stands below others with the same score.
  keep(best);
  boards[board] = std::move(items);
  if (!DataFolder().Write(kFile, WriteJson(boards))) {
    return {fmt::format("Could not write {}", kFile)};
  }
  return {.value = best};
}

}  // namespace

void SandboxLeaderboards::GetScores(const std::string& board,
                                    std::function<void(Result<LeaderboardPage>)> done) {
  Respond(kOutage, std::move(done), [board] {
    LeaderboardPage page = EntriesOf(ReadBoards()[board]);
    // The minimum matters for short boards: resizing three entries to ten would add seven blank
    // ones.
    page.resize(std::min(page.size(), kPageSize));
    return Result<LeaderboardPage>{.value = page};
  });
}

void SandboxLeaderboards::AddPlayerScore(const std::string& board, double score,
                                         std::function<void(Result<LeaderboardEntry>)> done) {
  Respond(kOutage, std::move(done), [board, score] { return Record(board, score); });
}

}  // namespace sandbox
