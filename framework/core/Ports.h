// What the framework and the two games need of the layers built on them. app/ provides each port with
// Provide<Port>(); a caller reaches it with Service<Port>() and skips the step when there is none:
//
//   if (auto* ads = Service<AdsPort>()) ads->ShowLobbyInterstitial();
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/Dervanto.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

struct XPLevelData;

class AdsPort {
 public:
  virtual ~AdsPort() = default;
  virtual void InitializeAdNetworks() = 0;
  // Reports the reminder that opened the game, if one did.
  virtual void CheckNotificationOpen(bool coldStartup) = 0;
  // The welcome gift or the start-up offer.
  virtual void ShowStartupInterstitial() = 0;
  virtual void ShowLobbyInterstitial() = 0;
};

class FirstSessionPort {
 public:
  virtual ~FirstSessionPort() = default;
  // Owes what a player's first session gives (framework/core/Owed.h). Called within the flush that counts
  // that session, so that a kill before the player collects leaves it owed rather than lost.
  virtual void OweFirstSessionGifts(const Preferences::Batch& batch) = 0;
  void OweFirstSessionGifts(const Preferences::Batch&&) = delete;
};

class NotificationsPort {
 public:
  virtual ~NotificationsPort() = default;
  virtual void InitNotifications() = 0;
  virtual void ScheduleLocalNotifications() = 0;
};

class LevelTablePort {
 public:
  virtual ~LevelTablePort() = default;
  // The least total experience of a player at that level; 0 beyond the table.
  virtual std::int64_t GetXpRequirementForLevel(std::int64_t level) = 0;
  // None when the table has no such level.
  virtual const XPLevelData* GetDataForLevel(std::int64_t level) = 0;
  // How far through its level that total is, from 0 to 100.
  virtual std::int64_t GetLevelUpPercentageforXP(std::int64_t xp) = 0;
};

class LevelUpDialogPort {
 public:
  virtual ~LevelUpDialogPort() = default;
  virtual void OpenLevelUpDialog(const std::string& placementName) = 0;
};

class VipTablePort {
 public:
  virtual ~VipTablePort() = default;
  // The total progress that the player's next tier requires; 0 when there is no next tier.
  virtual std::int64_t GetProgressRequirementForTier() = 0;
};

class RecentPurchasePort {
 public:
  virtual ~RecentPurchasePort() = default;
  // Whether a purchase has completed since this was last asked.
  virtual bool hasPurchase() = 0;
};

class SocialLoginPort {
 public:
  virtual ~SocialLoginPort() = default;
  // Starts the social network's client, and calls one of the two now or later.
  virtual void Init(std::function<void()> onReady, std::function<void()> onFailure) = 0;
  virtual bool IsLoggedIn() = 0;
  // Fetches the gifts and the friends of a player who is logged in.
  virtual void FinishInit() = 0;
  virtual void Logout() = 0;
};

class BackendPort {
 public:
  virtual ~BackendPort() = default;
  virtual void InitGameService(bool verboseLogging) = 0;
  virtual bool IsEmailLoggedIn() = 0;
  virtual void GetPlayerDetails() = 0;
  virtual void GetCatalog() = 0;
};

class LeaderboardPort {
 public:
  virtual ~LeaderboardPort() = default;
  // `amount` is in dollars.
  virtual void UpdateJackpotWinnersLeaderbaord(double amount, const std::string& familyType) = 0;
};

class SupportAwardsPort {
 public:
  virtual ~SupportAwardsPort() = default;
  // Shows each award that the support staff have granted and the player has not yet had.
  virtual void CheckSupportAwards() = 0;
};

class RatingLinkPort {
 public:
  virtual ~RatingLinkPort() = default;
  virtual void OpenRatingsLinkAndroid() = 0;
};

}  // namespace Dervanto
