// The one component that talks to the advertisement service. It shows rewarded videos and the lobby's
// interstitial, chooses the dialog that greets the player at start-up, reports the reminder that opened the
// game, and routes deep links.
#pragma once

#include <string>

#include "framework/core/Event.h"
#include "platform/engine/Template.h"
#include "platform/services/Ads.h"
#include "platform/services/LocalNotifications.h"

namespace Dervanto {

class AdManager : public Component {
 public:
  struct PlacementName {
    static constexpr char REWARDED_DEFAULT[] = "Rewarded_Default";
    static constexpr char DOUBLE_DAILY_BONUS[] = "Double_Daily_Bonus";
    static constexpr char DOUBLE_HOURLY_BONUS[] = "Double_Hourly_Bonus";
    static constexpr char MORE_GAMES[] = "More_Games";
    static constexpr char LOBBY_WATCH_ANOTHER[] = "Lobby_Watch_Another";
    static constexpr char LOBBY[] = "Lobby";
    static constexpr char LOBBY_NATIVE[] = "Lobby_Native";
    static constexpr char SPEED_UP[] = "Speed_Up";
    static constexpr char STARTUP[] = "Startup";
    static constexpr char QUIT[] = "Quit";
    static constexpr char STORE[] = "Store";
  };

  class AdQualitySdkInit : public services::AdQualityListener {
   public:
    void adQualitySdkInitSuccess() override;
    void adQualitySdkInitFailed(int error, const std::string& errorMessage) override;
  };

  // None, with a warning, when the scene has no manager.
  static AdManager* Instance();

  Template firstTimeOfferDialog;
  Template welcomeDialog;
  bool windowsAdReady = false;
  bool SimulateVideo = false;

  void InitializeAdNetworks();

  // Rewarded videos.

  // `callback` runs at most once, shortly after the service reports the reward, even if the video has been
  // closed by then. It is dropped when another advertisement starts first. With no video to show, the player
  // is told so. `earned`, when given, runs at the moment the service reports the reward, before the delay:
  // a reward that must outlive a kill is owed there.
  void ShowRewarded(const std::string& placementName, Callback callback, Callback earned = {});
  bool IsRewardedAdAvailable(const std::string& name) const;
  bool CanDoubleDailyBonus() const { return true; }
  void DoReward();
  // Runs a reward that has been earned and only waits for its delay.
  void PayEarnedReward();

  // Interstitials, which only settled players who have never paid get to see.

  void ShowLobbyInterstitial();
  void ShowStartupInterstitialAd();
  void InterstitialStartupAdReadyEvent();
  void ShowGameTableInterstitial() {}

  // Offers.

  void ShowStartupInterstitial() { ShowStartupInterstitialOffer(); }
  // The welcome gift in the first session; later the first-time offer, for which it gives true.
  bool ShowStartupInterstitialOffer();
  void ShowNewPlayerOffer(const std::string& placementName);
  void OnCloseWelcome() { ShowNewPlayerOffer("startup"); }
  // Counts the showing when it gives true.
  bool ShouldShowOffer();
  void ShowOffer(const std::string& placementName);
  void ShowLastChanceOffer(const std::string& placementName);

  // Ways into the game.

  void CheckNotificationOpen(bool coldStartup);
  void ReceivedAndroidNotificationHandler(const services::LocalNotification& data);
  void OnDeepLink(const std::string& value);
  // The digits at the end of a link that contains "bonus" are the id of an award.
  void ProcessDeepLink(const std::string& url);
  void CheckDeepLinkAbsoluteURL();

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override { PayEarnedReward(); }

  // Starts an advertisement in place of whatever was pending.
  void Present(services::AdUnit unit, const std::string& placementName, Callback reward = {},
               Callback earned = {});
  void DropPendingReward();
  void ReportNoVideos();
  void LoadInterstitial();

  void ListenTo(services::Ads& ads);
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdStartedEvent();
  void RewardedVideoAdEndedEvent() {}
  void RewardedVideoAdRewardedEvent(const services::AdPlacement& placement);
  void RewardedVideoAdShowFailedEvent(const services::AdError& error);
  void RewardedVideoAdClickedEvent(const services::AdPlacement& placement);
  void InterstitialAdReadyEvent() {}
  void InterstitialAdLoadFailedEvent(const services::AdError& error);
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent() { LoadInterstitial(); }
  void InterstitialAdClickedEvent();
  void InterstitialAdOpenedEvent() {}
  void InterstitialAdClosedEvent();

  Callback rewardCallback;
  Callback earnedCallback;  // Runs when the reward is reported, with rewardCallback to follow.
  Timer payout_;            // Pending from the reward event until DoReward.
  std::string currentPlacementName;
  bool initialized_ = false;
  bool startupAdWaiting_ = false;
};

}  // namespace Dervanto
