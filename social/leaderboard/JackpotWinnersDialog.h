// The first page of the jackpot winners' leaderboard.
#pragma once

#include "platform/services/Leaderboards.h"
#include "social/friends/FriendsDialog.h"

namespace Dervanto {

// A winner is known by name only, so there is nobody for its button to send a gift to.
class JackpotWinnerCell : public GiftableRow {
 public:
  std::string playerId;
  Handle<Label> gameName;
  Handle<Label> jackpotAmount;
  Handle<Label> time;
};

class JackpotWinnersDialog : public PeopleDialog {
 public:
  Template cellTemplate;
  Handle<Label> statusLabel;  // Says why the list is empty; may be none.

  void PopuplateJackpotTable();
  // Adds a row for each entry.
  void DisplayJackpotWinners(const services::LeaderboardPage& page);
  void JackpotWinnersError(const std::string& /*error*/) {}
  // Logs the friends and reports their number. It makes no rows.
  virtual void PopulateFriendTable();

 protected:
  void Start() override;

 private:
  Timer giveUp_;
};

}  // namespace Dervanto
