// The advertisement manager's dealings with the advertisement service.
#include "rewards/ads/AdManager.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Single.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/Dialogs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "platform/services/Attribution.h"
#include "rewards/notifications/LocalNotificationManager.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;
using services::Ads;
using services::AdUnit;

// Both count from 0 in every run.
constexpr char kSpecialOfferSeenKey[] = "special_offer_seen";
constexpr char kLobbyVideoSeenKey[] = "lobby_video_seen";

// Keeps the payout out of the service's own callback.
constexpr double kRewardDelay = 0.1;
// The amount given to Ventrik for a rewarded video, whatever the callback pays out.
constexpr int kReportedReward = Config::VideoBonusAmount;

bool CanShow(AdUnit unit, std::string_view placement) {
  const Ads* ads = Service<Ads>();
  return ads && ads->IsLoaded(unit) && !ads->IsCapped(unit, placement);
}

// Payers never pass; the others need both the session count and the days since install, each from
// its minimum upwards.
bool PlayerSeesInterstitials() {
  const PSPlayer& player = PSPlayer::Instance();
  return !player.IsPayer() && player.GetSessionCount() >= Config::MIN_AD_SESSION_COUNT &&
         player.GetDaysSinceInstall() >= Config::MIN_AD_DAY_COUNT;
}

}  // namespace

void AdManager::AdQualitySdkInit::adQualitySdkInitSuccess() { LogInfo("adQualitySdkInitSuccess"); }

void AdManager::AdQualitySdkInit::adQualitySdkInitFailed(int error, const std::string& errorMessage) {
  LogInfo("adQualitySdkInitFailed {} {}", error, Loggable(errorMessage));
}

AdManager* AdManager::Instance() { return Single<AdManager>::Find("AdManager must be placed in the scene"); }

void AdManager::OnCreate() {
  DeepLinkActivated().Listen(*this, &AdManager::OnDeepLink);
  if (auto* notifications = Service<services::LocalNotifications>()) {
    notifications->received.Listen(*this, &AdManager::ReceivedAndroidNotificationHandler);
  }
}

// Attribution and the two counts come before the early return, so they are handled without an
// advertisement service too. The user id, the listeners and the metadata come before Init, so that
// an event raised while it runs already finds its handler.
void AdManager::InitializeAdNetworks() {
  if (auto* attribution = Service<services::Attribution>()) attribution->Start(Config::AppsFlyerKey());
  Prefs().SetInt(kSpecialOfferSeenKey, 0);
  Prefs().SetInt(kLobbyVideoSeenKey, 0);

  Ads* ads = Service<Ads>();
  if (!ads) return;
  const std::string userId = PSPlayer::Instance().GetUserID();
  ads->SetUserId(userId);
  ListenTo(*ads);
  // The game is directed neither at children nor at players under the age of consent.
  ads->SetMetaData("AdMob_TFCD", "false");
  ads->SetMetaData("AdMob_TFUA", "false");
  ads->Init(Config::IronSrcKey(), {AdUnit::RewardedVideo, AdUnit::Interstitial});
  ads->InitAdQuality(Config::IronSrcKey(), {std::make_shared<AdQualitySdkInit>(), userId});
  ads->LoadInterstitial();
  // Set only once the service is known to exist; OnPause relies on this when it uses the service
  // without a check.
  initialized_ = true;
}

void AdManager::OnPause(bool paused) {
  LogInfo("OnApplicationPause: {}", FormatBool(paused));
  if (paused) {
    LogInfo("Leaving the application");
  } else {
    CheckNotificationOpen(/*coldStartup=*/false);
    if (!PSApplication::coldStartup()) LocalNotificationManager::ScheduleLocalNotifications();
  }
  if (initialized_) Service<Ads>()->SetPaused(paused);
}

// An empty callback or a doomed object ends the call before it touches an earlier reward. After
// that, both outcomes go through DropPendingReward.
void AdManager::ShowRewarded(const std::string& placementName, Callback callback, Callback earned) {
  if (!callback || object().IsDoomed()) return LogWarning("null reference in ShowRewarded inputs");
  if (!placementName.empty()) LogInfo("ShowRewarded at placement: {}", Loggable(placementName));
  if (!IsRewardedAdAvailable(placementName)) return ReportNoVideos();
  Present(AdUnit::RewardedVideo, placementName, std::move(callback), std::move(earned));
}

bool AdManager::IsRewardedAdAvailable(const std::string& name) const {
  return CanShow(AdUnit::RewardedVideo, name);
}

// Runs from the timer, or early through PayEarnedReward; in that case the timer must be cancelled,
// or it would fire later on a newer callback.
void AdManager::DoReward() {
  payout_.Cancel();
  // The member is emptied before the call, which prevents a second payment and lets the reward
  // start another video, whose new callback then stays in place.
  if (const Callback reward = std::exchange(rewardCallback, {})) reward();
}

void AdManager::PayEarnedReward() {
  if (payout_.IsPending()) DoReward();
}

// Pays what was earned and forgets the rest. If an advertisement starts 0.05 seconds after a
// reward event, the 0.1 second delay is still running, so the old reward is paid here at once;
// without such an event its callback is discarded.
void AdManager::DropPendingReward() {
  PayEarnedReward();
  rewardCallback = {};
  earnedCallback = {};
}

// The old state is settled before the new callbacks are stored; otherwise a payout still pending
// would pay the new reward for the old video. The placement name is stored before Show because the
// event handlers report it.
void AdManager::Present(AdUnit unit, const std::string& placementName, Callback reward, Callback earned) {
  DropPendingReward();
  rewardCallback = std::move(reward);
  earnedCallback = std::move(earned);
  currentPlacementName = placementName;
  Service<Ads>()->Show(unit, placementName);
}

void AdManager::ReportNoVideos() {
  DropPendingReward();
  GenericDialog::Show("no_videos_available", "No Videos Available", "Please try again later");
}

void AdManager::LoadInterstitial() {
  if (Ads* ads = Service<Ads>()) ads->LoadInterstitial();
}

void AdManager::ShowLobbyInterstitial() {
  if (!PlayerSeesInterstitials()) return;
  LogInfo("show an interstitial to a non-payer");

  // Once enough days have passed since the install, a video is preferred for the first lobby
  // advertisement of a run. If none can be shown, an interstitial takes its place and still sets
  // the mark, so later visits use interstitials.
  const bool videoDue =
      PSPlayer::Instance().GetDaysSinceInstall() >= Config::MIN_HOMESCREEN_VIDEO_AD_DAY_COUNT &&
      Prefs().GetInt(kLobbyVideoSeenKey) <= 0;
  const bool showsVideo = videoDue && CanShow(AdUnit::RewardedVideo, PlacementName::QUIT);
  if (showsVideo || CanShow(AdUnit::Interstitial, PlacementName::QUIT)) {
    // No reward is passed, so a reward event for this video finds an empty callback and pays
    // nothing.
    Present(showsVideo ? AdUnit::RewardedVideo : AdUnit::Interstitial, PlacementName::QUIT);
    Prefs().SetInt(kLobbyVideoSeenKey, 1);
  } else if (!videoDue) {
    LoadInterstitial();
  }
}

void AdManager::ShowStartupInterstitialAd() {
  if (!PlayerSeesInterstitials()) return;
  LogInfo("Show bootup ads");
  // If it can't be shown yet, the wish is kept, and the service's next ready event shows the
  // advertisement.
  startupAdWaiting_ = !CanShow(AdUnit::Interstitial, PlacementName::STARTUP);
  if (!startupAdWaiting_) Present(AdUnit::Interstitial, PlacementName::STARTUP);
}

void AdManager::InterstitialStartupAdReadyEvent() {
  // The flag is cleared as it is read, so later ready events, such as those from the reload after
  // a close, start nothing.
  if (!std::exchange(startupAdWaiting_, false)) return;
  LogInfo("showing the startup ad after waiting for load");
  Present(AdUnit::Interstitial, PlacementName::STARTUP);
}

bool AdManager::ShouldShowOffer() {
  const PSPlayer& player = PSPlayer::Instance();
  const int session = player.GetSessionCount();
  // Both ends are excluded: bounds of 2 and 10 would admit sessions 3 to 9.
  if (session <= Config::SPECIAL_OFFER_MIN_SESSION || session >= Config::SPECIAL_OFFER_MAX_SESSION)
    return false;

  const int seen = StoredInt(kSpecialOfferSeenKey).value_or(0);
  if (player.IsPayer() || seen > Config::SPECIAL_OFFER_TIMES_SHOWN_PER_SESSION) return false;
  Prefs().SetInt(kSpecialOfferSeenKey, seen + 1);
  return true;
}

void AdManager::ListenTo(Ads& ads) {
  ads.video.opened.Listen(*this, &AdManager::RewardedVideoAdOpenedEvent);
  ads.video.closed.Listen(*this, &AdManager::RewardedVideoAdClosedEvent);
  ads.video.availabilityChanged.Listen(*this, &AdManager::RewardedVideoAvailabilityChangedEvent);
  ads.video.started.Listen(*this, &AdManager::RewardedVideoAdStartedEvent);
  ads.video.ended.Listen(*this, &AdManager::RewardedVideoAdEndedEvent);
  ads.video.rewarded.Listen(*this, &AdManager::RewardedVideoAdRewardedEvent);
  ads.video.showFailed.Listen(*this, &AdManager::RewardedVideoAdShowFailedEvent);
  ads.video.clicked.Listen(*this, &AdManager::RewardedVideoAdClickedEvent);

  ads.interstitial.ready.Listen(*this, &AdManager::InterstitialAdReadyEvent);
  ads.interstitial.ready.Listen(*this, &AdManager::InterstitialStartupAdReadyEvent);
  ads.interstitial.loadFailed.Listen(*this, &AdManager::InterstitialAdLoadFailedEvent);
  ads.interstitial.showSucceeded.Listen(*this, &AdManager::InterstitialAdShowSucceededEvent);
  ads.interstitial.showFailed.Listen(*this, &AdManager::InterstitialAdShowFailedEvent);
  ads.interstitial.clicked.Listen(*this, &AdManager::InterstitialAdClickedEvent);
  ads.interstitial.opened.Listen(*this, &AdManager::InterstitialAdOpenedEvent);
  ads.interstitial.closed.Listen(*this, &AdManager::InterstitialAdClosedEvent);
}

void AdManager::RewardedVideoAdOpenedEvent() { LogInfo("Opened Rewarded Video"); }

// The callbacks stay untouched, as the reward event may arrive after the close and still needs
// them.
void AdManager::RewardedVideoAdClosedEvent() {
  Ventrik::LogAdRewardedClose(currentPlacementName, kReportedReward, {});
  LogInfo("Closed Rewarded Video");
}

void AdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
  LogInfo("RewardedVideoAvailabilityChangedEvent {}", FormatBool(available));
}

void AdManager::RewardedVideoAdStartedEvent() {
  Ventrik::LogAdRewardedShow(currentPlacementName, kReportedReward, {});
  LogInfo("RewardedVideoAdStartedEvent");
}

// The delayed payout is started before `earned` runs, and both happen once: a repeated event
// within the delay finds the payout pending, and a later one finds the callback gone. The
// completion is reported to Ventrik in each of these cases, even when nothing is paid.
void AdManager::RewardedVideoAdRewardedEvent(const services::AdPlacement& placement) {
  if (!rewardCallback) {
    LogInfo("rewarded callback is null");
  } else if (!payout_.IsPending()) {
    payout_ = Invoke(kRewardDelay, [this] { DoReward(); });
    if (const Callback earned = std::exchange(earnedCallback, {})) earned();
  }
  Ventrik::LogAdRewardedComplete(placement.name, kReportedReward, {});
  LogInfo("RewardedVideoAdRewardedEvent placement {}", placement.name);
}

// ReportNoVideos also discards the callbacks of the failed video, so no later event can pay them.
void AdManager::RewardedVideoAdShowFailedEvent(const services::AdError& error) {
  ReportNoVideos();
  LogInfo("RewardedVideoAdShowFailedEvent {}", Loggable(error.text));
}

void AdManager::RewardedVideoAdClickedEvent(const services::AdPlacement& placement) {
  Ventrik::LogAdRewardedClick(placement.name, kReportedReward, {});
}

void AdManager::InterstitialAdLoadFailedEvent(const services::AdError& error) {
  LogInfo("InterstitialAdLoadFailedEvent {}", Loggable(error.text));
}

void AdManager::InterstitialAdShowSucceededEvent() {
  Ventrik::LogAdInterstitialShow(currentPlacementName, {});
}

void AdManager::InterstitialAdClickedEvent() { Ventrik::LogAdInterstitialClick(currentPlacementName, {}); }

// The next interstitial is requested as soon as this one closes, so that it has time to load
// before it is wanted.
void AdManager::InterstitialAdClosedEvent() {
  Ventrik::LogAdInterstitialClose(currentPlacementName, {});
  LoadInterstitial();
}

}  // namespace Dervanto
