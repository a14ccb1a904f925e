#include "framework/core/PSApplication.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/DamageNotice.h"
#include "framework/core/DueTimes.h"
#include "framework/core/EngineConfig.h"
#include "framework/core/Owed.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Ports.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Host.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SalvageReport.h"
#include "platform/services/OnlineServices.h"

namespace Dervanto {
namespace {

using Config = DefaultAppSpecificConstants;
using services::OnlineServices;

constexpr char kCoinsMigratedKey[] = "four_card_keno_coins_migrated";

// Whether a mending lost entries whose keys it could not tell. Those whose keys it could are kept as NULLs,
// which read as damaged values, so that each is held back by its own reader: a due time waits its interval.
// The game writes no NULL, so the NULLs of the store are those; after the first start the game may have
// written over some of them, which only makes more of the losses count as unnamed.
bool LostUnnamed(const SalvageReport& report) {
  const auto named = std::ranges::count_if(Prefs().All(), [](const auto& entry) {
    const auto* real = std::get_if<double>(&entry.second);
    return real && std::isnan(*real);
  });
  return report.lost > named;
}

void CheckSupportAwards() {
  if (auto* support = Service<SupportAwardsPort>()) support->CheckSupportAwards();
}

// Makes a request of the online services and waits for its answer. Throws when the request fails.
Routine Ask(void (OnlineServices::*request)(OnlineServices::Done)) {
  const auto answer = std::make_shared<std::optional<OnlineServices::Result>>();
  (Service<OnlineServices>()->*request)(
      [answer](OnlineServices::Result result) { *answer = std::move(result); });
  while (!*answer) co_await NextFrame();
  const OnlineServices::Result& result = **answer;
  if (result.error) throw std::runtime_error(*result.error);
  for (const std::string& id : result.consentIds) LogInfo("Consent ID required: {}", id);
}

}  // namespace

void PSApplication::OnCreate() {
  EngineConfig::ConfigureEngineParams();

  PSPlayer& player = PSPlayer::Instance();
  {
    // The record, the count of its session and what a first session gives are one flush: the count is the
    // mark that the welcome was given, so neither may reach storage without the other.
    const Preferences::Batch batch(Prefs());
    const bool hasId = StoredText(Config::PreferenceUserIdName).has_value();
    // An id that is there but is no text is as good as none, but says as much as coins do that the record
    // is a player's. So does a damaged store that held a record, even when none of it could be read.
    const auto report = ReadSalvageReport(Prefs());
    const bool salvaged = report && (report->players || Prefs().All().size() > 1);
    // A mark of the migration that was lost with a damaged page would have the balance multiplied again.
    if (salvaged) WriteMark(batch, kCoinsMigratedKey);
    // A bonus whose due time went with the damage would be due at once. A player's record of which nothing
    // was kept, or whose report can't be read, may have lost anything. (A store that held no record loses
    // nothing, though it holds the new player's own entries from the second start on.)
    if (report && report->players && (LostUnnamed(*report) || report->kept == 0)) MarkLostDueTimes(batch);
    // A balance whose low half was not kept is lost, since the high half alone is almost always 0.
    const auto low = Prefs().All().find(fmt::format("{}_lowBits", Config::PreferenceCurrencyName));
    const bool lowKept = low != Prefs().All().end() && std::holds_alternative<std::int64_t>(low->second);
    if (salvaged && !lowKept) {
      // A player with nothing can't play, and one who deleted the game's folder would start with as much:
      // the balance starts again as a new player's, without what a first session gives.
      WriteMark(batch, kBalanceLostKey);
      PrefsX::SetLong(Config::PreferenceCurrencyName, AppSpecificConstants::AppStartingCurrency);
    }
    const bool damaged = Prefs().HasKey(Config::PreferenceUserIdName) ||
                         PrefsX::HasKey(Config::PreferenceCurrencyName) || salvaged;
    if (!hasId && damaged) {
      // A damaged record, not a new player: its coins must not be replaced by a newcomer's.
      LogWarning("The stored player has no user id; giving it a new one");
      player.RenewUserId();
    } else if (!hasId) {
      // A first run that ended before its first frame must not be taken for an older version's.
      WriteMark(batch, kCoinsMigratedKey);
      player.CreateInitialPlayerState();
    }
    player.StartSession(batch);
    if (auto* gifts = Service<FirstSessionPort>(); gifts && player.GetSessionCount() == 1) {
      gifts->OweFirstSessionGifts(batch);
    }
  }
  LogInfo("user_id: {}", player.GetUserID());
  player.RestoreLocalUser();

  Ventrik::Instance().Init("ZorbelCasino");
  if (auto* social = Service<SocialLoginPort>()) {
    social->Init(Guard([this] { OnFacebokInit(); }), Guard([this] { OnFacebookFailure(); }));
  }
}

void PSApplication::Start() {
  LogInfo("Start PSApplication");
  // Before anything of this run can owe: what an earlier run was killed before paying.
  SettleEarlierDebts();
  StartRoutine(InitializeGameElements());
}

Routine PSApplication::InitializeGameElements() {
  LogInfo("START INIT");
  co_await InitialiseOnlineServices();
  LogInfo("INIT COMPLETE");

  LogInfo("InitializeGameElements");
  if (PSUIManager* ui = PSUIManager::Instance()) co_await ui->LoadPopupTemplates();
  BeginTellingOfDamage(Guard([this] {
    if (std::exchange(startupOfferWaiting_, false)) ShowStartupOffer();
  }));

  if (auto* ads = Service<AdsPort>()) ads->InitializeAdNetworks();
  co_await NextFrame();

  FetchRemoteConfig();
  Ventrik::LogUserState(PSPlayer::Instance().GetLevel(), CoinBalance(), {});
}

Routine PSApplication::InitialiseOnlineServices() {
  if (!Service<OnlineServices>()) co_return;
  try {
    co_await Ask(&OnlineServices::Initialize);
    LogInfo("Services initialised");
    co_await Ask(&OnlineServices::CheckForRequiredConsents);
    if (!Service<OnlineServices>()->IsSignedIn()) co_await Ask(&OnlineServices::SignInAnonymously);
    LogInfo("The online services are ready");
  } catch (const std::exception& failure) {
    LogInfo("@@@ConsentCheckException: {}", failure.what());
    LogError("{}", failure.what());
  }
}

void PSApplication::FetchRemoteConfig() {
  if (auto* config = Service<services::RemoteConfig>()) {
    config->Fetch({.customUserId = PSPlayer::Instance().GetUserID(), .appAttributes = {{"store", "google"}}},
                  Guard([this](services::ConfigOrigin origin) { ApplyRemoteConfig(origin); }));
  }
  coldStartup() = false;
}

void PSApplication::ApplyRemoteConfig(services::ConfigOrigin origin) {
  switch (origin) {
    case services::ConfigOrigin::Remote:
      LogInfo("New settings loaded this session; update values accordingly.");
      break;
    case services::ConfigOrigin::Cached:
      LogInfo("No settings loaded this session; using cached values from a previous session.");
      break;
    case services::ConfigOrigin::Default:
      LogInfo("No settings loaded this session; using default values.");
      break;
  }

  CheckSupportAwards();
  if (auto* ads = Service<AdsPort>()) ads->CheckNotificationOpen(/*coldStartup=*/true);
  if (IsDamageNoticeOpen()) {
    startupOfferWaiting_ = true;
  } else {
    ShowStartupOffer();
  }
  if (auto* notifications = Service<NotificationsPort>()) {
    notifications->InitNotifications();
    notifications->ScheduleLocalNotifications();
  }
}

void PSApplication::ShowStartupOffer() {
  if (auto* ads = Service<AdsPort>()) ads->ShowStartupInterstitial();
}

void PSApplication::HandleRemoteUpdate() {
  LogInfo("Remote Settings Udpate Received");
  CheckSupportAwards();
}

void PSApplication::OnFacebokInit() {
  auto* backend = Service<BackendPort>();
  auto* social = Service<SocialLoginPort>();
  if (backend) backend->InitGameService(/*verboseLogging=*/true);
  if (social && social->IsLoggedIn()) {
    social->FinishInit();
  } else if (!backend || !backend->IsEmailLoggedIn()) {
    LogInfo("OnFacebookInit User Not Logged In");
  }
}

void PSApplication::OnFacebookFailure() { LogInfo("Failure to initialize facebook"); }

void PSApplication::OnBackendLogin() {
  if (auto* backend = Service<BackendPort>()) {
    backend->GetPlayerDetails();
    backend->GetCatalog();
  }
}

void PSApplication::SaveProfileToPrefs() { PSPlayer::Instance().Save(); }

std::string PSApplication::buildNumber() { return EngineConfig::buildNumber(); }

std::string PSApplication::FullVersion() { return GetHost().version + "." + buildNumber(); }

std::string PSApplication::getTestDataString() {
  return R"({
  "00000000-0000-4000-8000-000000000001": {
    "award1": {"message": "i win!", "amount": 1000},
    "award2": {"message": "i lose!", "amount": 2000}
  },
  "00000000-0000-4000-8000-000000000002": {
    "award1": {"message": "i win!", "amount": 1000},
    "award2": {"message": "i lose!", "amount": 2000}
  }
})";
}

void FourCardKenoMigration::Start() {
  // The balance and its mark reach storage together; either alone would lose coins or multiply them twice.
  const Preferences::Batch batch(Prefs());
  if (PSPlayer::Instance().GetSessionCount() > 1 && !HasMark(kCoinsMigratedKey)) {
    AddCoins(batch, SaturatingMultiply(CoinBalance(), Config::BET_AMOUNT_MULTIPLIER - 1));
    LogInfo("Migrated Coins");
  }
  WriteMark(batch, kCoinsMigratedKey);
}

}  // namespace Dervanto
