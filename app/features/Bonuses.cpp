/*
 * Connects advertising, reminders and the free coins to the rest of the game. Small adapters turn
 * the framework's ports into calls on the managers, and InstallBonuses provides those adapters,
 * adds the sandbox services and manager objects, and registers the dialog builders under their
 * names. The three port adapters keep no state of their own. The notification device is the one
 * object used from two sides: as the provided service and by the component that drives it.
 */
#include "app/features/Bonuses.h"

#include "app/dialogs/rewards/BonusDialogs.h"
#include "app/sandbox/SandboxAds.h"
#include "app/sandbox/SandboxNotifications.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/DueTimes.h"
#include "framework/core/Owed.h"
#include "framework/core/Ports.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/RewardedVideoButton.h"
#include "rewards/bonuses/BonusCampaignManager.h"
#include "rewards/bonuses/BonusTimers.h"
#include "rewards/bonuses/DailyBonus.h"
#include "rewards/bonuses/HourlyBonus.h"
#include "rewards/bonuses/WelcomeDialog.h"
#include "rewards/notifications/LocalNotificationManager.h"

namespace Dervanto {
namespace {

using sandbox::SandboxNotifications;

// The manager is looked up inside each call, so InstallBonuses can provide this port before it
// adds the AdManager to the scene.
class Advertisements : public AdsPort {
  void InitializeAdNetworks() override { AdManager::Instance()->InitializeAdNetworks(); }
  void CheckNotificationOpen(bool coldStartup) override {
    AdManager::Instance()->CheckNotificationOpen(coldStartup);
  }
  void ShowStartupInterstitial() override { AdManager::Instance()->ShowStartupInterstitial(); }
  void ShowLobbyInterstitial() override { AdManager::Instance()->ShowLobbyInterstitial(); }
};

class FirstSessionGifts : public FirstSessionPort {
  void OweFirstSessionGifts(const Preferences::Batch& batch) override { OweWelcomeGift(batch); }
};

class Reminders : public NotificationsPort {
  void InitNotifications() override { LocalNotificationManager::InitNotifications(); }
  void ScheduleLocalNotifications() override { LocalNotificationManager::ScheduleLocalNotifications(); }
};

// Gives the stand-in the frames that a real device would not need.
class NotificationClock : public Component {
 public:
  explicit NotificationClock(std::shared_ptr<SandboxNotifications> device) : device_(std::move(device)) {}

 private:
  void Update() override { device_->Poll(); }
  // Polling alone does not store the device's changes here, so they are saved once more when the
  // game quits.
  void OnQuit() override { device_->SaveChanges(); }

  // Shared ownership: the LocalNotifications service holds the same device, so whatever is
  // scheduled there is what gets polled here.
  std::shared_ptr<SandboxNotifications> device_;
};

}  // namespace

void InstallBonuses(const Scene& scene) {
  RegisterDebtKind({kHourlyBonusDebt, "Hourly bonus", AppSpecificConstants::HourlyBonusMostCoins});
  // A timer's key is registered only if the timer stands in this list, so a new timer has to be
  // added to it.
  for (const BonusTimer& timer : {kHourlyTimer, kDailyTimer, kSpeedUpTimer}) RegisterDueTime(timer.key);
  // Made once and passed on twice. With two separate devices, the clock would poll one that
  // receives no requests.
  const auto notifications = std::make_shared<SandboxNotifications>();
  Provide<services::LocalNotifications>(notifications);
  scene.managers.AddChild("Notifications").Add<NotificationClock>(notifications);
  Provide<services::Ads>(std::make_shared<sandbox::SandboxAds>());
  Provide<AdsPort>(std::make_shared<Advertisements>());
  Provide<NotificationsPort>(std::make_shared<Reminders>());
  RegisterWelcomeGift();
  RegisterLinkAwards();
  RegisterVideoAward();
  Provide<FirstSessionPort>(std::make_shared<FirstSessionGifts>());

  auto& ads = scene.managers.AddChild("AdManager").Add<AdManager>();
  ads.welcomeDialog = RegisterTemplate("WelcomeDialog", BuildWelcomeDialog);
  // Refers by name to the template that InstallStore registers, so the two strings must change
  // together.
  ads.firstTimeOfferDialog = Template::Named("FirstTimeBuyerDialog");

  Object& daily = scene.managers.AddChild("DailyBonusManager");
  // The right side of an assignment is evaluated first, so the sound source joins the object
  // before the manager does.
  daily.Add<DailyBonusManager>().bonusCollectSound = daily.Add<AudioSource>("collect");

  scene.AddCustomDialog("DailyBonusDialog", BuildDailyBonusDialog);
  RegisterTemplate("BonusReadyDialog", BuildBonusReadyDialog);
  RegisterTemplate("DoubleBonusDialog", BuildDoubleBonusDialog);
  RegisterTemplate("VideoAwardDialog", BuildVideoAwardDialog);
  RegisterTemplate("OutOfCoinsDialog", BuildOutOfCoinsDialog);
}

}  // namespace Dervanto
