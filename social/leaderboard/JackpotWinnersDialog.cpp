/*
 * Requests the jackpot winners when the dialog starts and adds a row for each one that arrives. A
 * timer runs beside the request and puts up a message if no page comes in time; a page that does
 * arrive cancels it.
 */
#include "social/leaderboard/JackpotWinnersDialog.h"

#include "framework/ui/OptionalFields.h"
#include "platform/services/GiveUp.h"
#include "social/leaderboard/GameServiceManager.h"

namespace Dervanto {

void JackpotWinnersDialog::Start() {
  OfferLoginOrInvite();
  PopuplateJackpotTable();
}

void JackpotWinnersDialog::PopuplateJackpotTable() {
  // A read that fails calls nothing back, so only the time can tell.
  giveUp_.Cancel();
  // Started before the request, so that an answer given during the call finds a timer to cancel.
  giveUp_ = Invoke(services::kGiveUpSeconds,
                   [this] { ShowText(statusLabel, "The list can't be reached right now."); });
  GameServiceManager::GetJackpotWinnersLeaderboard(
      Guard([this](const services::LeaderboardPage& page) { DisplayJackpotWinners(page); }),
      Guard([this](const std::string& error) { JackpotWinnersError(error); }));
}

void JackpotWinnersDialog::DisplayJackpotWinners(const services::LeaderboardPage& page) {
  giveUp_.Cancel();
  ShowText(statusLabel, page.empty() ? "No winners yet. Be the first!" : "");
  for (const services::LeaderboardEntry& entry : page) {
    auto& cell = AddRow<JackpotWinnerCell>(cellTemplate, *contentArea);
    // A winner with no name, or an empty one, keeps the name the template came with.
    if (entry.playerName && !entry.playerName->empty()) cell.SetFriendName(*entry.playerName);
    cell.playerId = entry.playerId;
  }
}

void JackpotWinnersDialog::PopulateFriendTable() {
  for (const GraphRecord& record : KnownFriends()) AnnounceFriendRow(record);
  ReportFriendList();
}

}  // namespace Dervanto
