/*
 * Fills the profile dialog with the player's data and video poker figures, and handles its buttons
 * and the editing of the nickname. Start reads the data and subscribes to the name field; after
 * that, changing tabs only swaps which of two contents is shown, apart from a possible new reading
 * of the statistics. An edit begins with OnEditNickname, which unlocks the field, and ends with
 * OnEndEditNickname, which stores a changed name and locks the field again.
 */
#include "social/profile/PlayerProfileDialog.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/Cash.h"
#include "framework/core/Coins.h"
#include "framework/core/PSPlayer.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "framework/ui/StatisticsCell.h"
#include "games/videopoker/rules/VideoPokerStats.h"
#include "platform/engine/Host.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "social/friends/Avatar.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {

void PlayerProfileDialog::Start() {
  const PSPlayer& player = PSPlayer::Instance();
  ShowText(userID, player.GetUserID());
  if (username) {
    username->SetText(player.GetDisplayName());
    // Subscribed after the first SetText, so filling in the name doesn't run the handler.
    username->onValueChanged.Listen(*this, &PlayerProfileDialog::OnInputFieldValueChanged);
  }
  ShowText(userLevel, std::to_string(player.GetLevel()));
  ShowText(memberSinceDate, player.GetPlayerCreationDate());
  ShowText(userCash, FormatDollars(CoinBalance()));
  ShowObject(facebookLoginContent, FacebookManager::IsLoggedIn());
  ShowObject(facebookInviteContent, !FacebookManager::IsLoggedIn());
  PopularPlayerStatistics();
  if (OwnDialog()) Ventrik::LogProfileImpression(PlacementName());
}

void PlayerProfileDialog::PopularPlayerStatistics() {
  LogInfo("Found some stats!");
  ShowText(roundsPlayedValue, std::to_string(VideoPokerStats::GetHandsPlayed()));
  ShowText(mostConsecutiveWinsValue, std::to_string(VideoPokerStats::GetConsecutiveWins()));
  ShowText(totalWinsValue, std::to_string(VideoPokerStats::GetTotalWins()));
  ShowText(biggestWinValue, fmt::format("${}", VideoPokerStats::GetBiggestCashWin()));
}

void PlayerProfileDialog::AddStatsCell(std::string statName, std::string value) {
  // Also guards the next line, which dereferences the cell without a check of its own.
  if (!statsArea || !statsCell.Carries<StatisticsCell>()) return;
  StatisticsCell& cell = *statsCell.Instantiate(*statsArea).Get<StatisticsCell>();
  cell.SetStatisticName(std::move(statName));
  cell.SetStatisticValue(std::move(value));
}

void PlayerProfileDialog::OnStatisticsClick() {
  // With an area that holds no cells, the figures are read again at each click, so hands played
  // since Start show up. Once it has a cell, the labels stay as they are.
  if (statsArea && statsArea->ChildCount() == 0) PopularPlayerStatistics();
  ShowStatistics(true);
}

void PlayerProfileDialog::ShowStatistics(bool shown) {
  ShowObject(profileContent, !shown);
  ShowObject(statisticsContent, shown);
}

void PlayerProfileDialog::OnCopyUserId() { CopyToClipboard(PSPlayer::Instance().GetUserID()); }

void PlayerProfileDialog::CopyToClipboard(const std::string& text) { GetHost().desktop.SetClipboard(text); }

void PlayerProfileDialog::OnAvatarEditClick() { OpenCustomDialog<PlayerAvatarDialog>("profile"); }

void PlayerProfileDialog::OnEditNickname() {
  if (!username) return;
  username->interactable = true;
  username->Focus();  // A field's caret is always at the end.
}

void PlayerProfileDialog::OnEndEditNickname(const std::string& value) {
  PSPlayer& player = PSPlayer::Instance();
  // Compared after trimming: " Ann " for a player called "Ann" is no change, and nothing is
  // stored.
  if (const std::string name(Trim(value)); !name.empty() && name != player.GetDisplayName()) {
    player.SetDisplayName(name);
    Prefs().Flush();
    AvatarManager::Instance().UpdateUsername(name);
  }
  if (!username) return;
  username->interactable = false;
  // Shows the name the player now has, so a blank entry gives way to the old one.
  username->SetText(player.GetDisplayName());
}

void PlayerProfileDialog::OnInputFieldValueChanged(const std::string& value) {
  if (username) username->SetText(value);  // The same text raises no further change.
}

}  // namespace Dervanto
