// The player's profile, and a tab of video poker statistics. All but the statistics is read once, on the
// first frame. Any field may be left unset.
#pragma once

#include <string>

#include "framework/ui/PSDialog.h"
#include "platform/engine/Template.h"
#include "platform/ui/TextField.h"

namespace Dervanto {

class PlayerProfileDialog : public DialogContent {
 public:
  Handle<Object> profileContent;
  Handle<Object> statisticsContent;
  Handle<Label> userID;
  Handle<TextField> username;  // Read-only except while it is edited.
  Handle<Label> userLevel;
  Handle<Label> userCash;
  Handle<Label> memberSinceDate;
  Handle<Image> profileImage;            // The avatar's listeners fill it.
  Handle<Object> facebookLoginContent;   // Shown to a player who is logged in,
  Handle<Object> facebookInviteContent;  // and this to one who is not.
  Template statsCell;                    // Carries a StatisticsCell.
  Handle<Object> statsArea;
  Handle<Label> roundsPlayedValue;
  Handle<Label> mostConsecutiveWinsValue;
  Handle<Label> totalWinsValue;
  Handle<Label> biggestWinValue;

  virtual void PopularPlayerStatistics();
  void AddStatsCell(std::string statName, std::string value);

  void OnProfileClick() { ShowStatistics(false); }
  void OnStatisticsClick();
  void OnFacebookClick() { ShowStatistics(true); }

  void OnCopyUserId();
  static void CopyToClipboard(const std::string& text);
  void OnAvatarEditClick();

  void OnEditNickname();
  // Stores the name and shows it everywhere. A blank one is dropped.
  void OnEndEditNickname(const std::string& value);
  void OnInputFieldValueChanged(const std::string& value);

 protected:
  void Start() override;

 private:
  void ShowStatistics(bool shown);
};

}  // namespace Dervanto
