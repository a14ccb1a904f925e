/*
 * Keeps a table from operation name to event name and level, and uses it to route named events to
 * the custom events service. The constructor fills the table from the operation list and then
 * applies the exception lists. LogAnalyticsEvent finds the row and picks the sender for its level,
 * and the senders meet in Send, which applies the configured level and sets lastEventSent.
 */
#include "Plugins/Ventrik/Adapters/EngineAnalyticsAdapter.h"

#include <cctype>

#include "Plugins/Ventrik/Settings/VentrikSettings.h"
#include "platform/engine/Log.h"
#include "platform/services/CustomEvents.h"

namespace Kelmar {

using namespace engine;

namespace {

// The table has a row for every agent operation, at the full level and under its name in snake case. The
// lists after this one are the exceptions.
constexpr std::string_view kOperations[] = {
#define OPERATION(name, facade, parameters) #name,
#include "Plugins/Ventrik/Core/Operations.def"
};

// clang-format off
constexpr std::string_view kNeverSent[] = {
    "LogSessionStart", "LogSessionEnd", "LogUserState", "LogLoginImpression", "LogVIPLevelUp",
    "LogAchievementStepComplete", "LogCutSceneView", "LogView", "LogStartupStep", "LogStartupComplete",
};

// Events that the service knows and no operation of the dispatcher sends.
constexpr std::string_view kWithoutOperation[] = {
    "LogQuadBonusWin", "LogQuadBonusClaim", "LogQuadBonusReset", "LogInventoryItemPurchase", "LogLevelFail",
    "LogAchievementStep", "LogStartupTime",
};

// A name listed here must still have a row once kNeverSent has been applied, or the constructor
// throws std::out_of_range.
constexpr std::string_view kAtStandardLevel[] = {
    "LogGame", "LogPlayerData", "LogQuadBonusWin", "LogQuadBonusClaim", "LogQuadBonusReset", "LogKenoGame",
    "LogPokerBingoWin", "LogPokerBingoClaim", "LogPokerBingoReset", "LogSupportRequest", "LogTutorialStep",
    "LogTutorialSkip", "LogTutorialComplete", "LogRegistrationComplete", "LogChatMessageSent",
    "LogShareDialogShow", "LogShareDialogComplete", "LogAdRewardedShow", "LogAdRewardedAdSkip",
    "LogAdRewardedComplete", "LogAdInterstitialShow", "LogAdInterstitialSkip", "LogAdInterstitialComplete",
    "LogAdBannerShow", "LogAdOfferWallShow", "LogAdOfferWallOfferComplete", "LogLocalNotificationClick",
    "LogRemoteNotificationClick", "LogNoticationPermissionAccept", "LogIapStoreImpression", "LogIapClick",
    "LogInventoryItemEarned", "LogInventoryItemPurchase", "LogInventoryItemSpend", "LogScreenView",
    "LogGameStart", "LogGameEnd", "LogLevelStart", "LogLevelSkip", "LogLevelFail", "LogLevelQuit",
    "LogLevelEnd", "LogLevelUpPlayer", "LogLevelUpVIP", "LogLevelUpItem", "LogAchievementStep",
    "LogAchievementComplete",
};
// clang-format on

// The service's reports rely on these, the misspelt ones included.
constexpr std::pair<std::string_view, std::string_view> kOwnNames[] = {
    {"LogGame", "game_data"},
    {"LogQuadBonusWin", "quad_bonus_win_data"},
    {"LogQuadBonusClaim", "quad_bonus_claim_data"},
    {"LogQuadBonusReset", "quad_bonus_reset_data"},
    {"LogKenoGame", "keno_game_data"},
    {"LogPokerBingoWin", "poker_bingo_win_data"},
    {"LogPokerBingoClaim", "poker_bingo_claim_data"},
    {"LogPokerBingoReset", "poker_bingo_reset_data"},
    {"LogAdRewardedAdSkip", "ad_rewarded_skip"},
    {"LogAdRewardedClose", "ad_rewareded_close"},
    {"LogAdOfferWallOfferComplete", "ad_offer_wall_complete"},
    {"LogRemoteNotificationClick", "local_notification_click"},
    {"LogNoticationPermissionAccept", "notification_permission_accept"},
    {"LogNoticationPermissionReject", "notification_permission_reject"},
    {"LogPvPStart", "pvp_start"},
    {"LogPvPComplete", "pvp_complete"},
    {"LogTimerSpeedUpUsed", "time_speed_up_used"},
    {"LogStartupTime", "start_time"},
};

// "LogFriendInviteClick" gives "friend_invite_click", and "LogLevelUpVIP" gives "level_up_vip".
std::string SnakeCaseName(std::string_view operation) {
  std::string name;
  // True after a character that isn't a capital. An underscore goes only before a capital that
  // follows one, which keeps a run of capitals together: "VIP" becomes "vip". Mixed runs split
  // oddly: "LogPvPStart" would give "pv_pstart", so kOwnNames supplies "pvp_start".
  bool inWord = false;
  // The first three characters are dropped without a check, so each key must begin with "Log". The
  // unsigned type matters because std::isupper and std::tolower are undefined for negative values.
  for (const unsigned char letter : operation.substr(std::string_view("Log").size())) {
    if (inWord && std::isupper(letter)) name += '_';
    inWord = !std::isupper(letter);
    name += static_cast<char>(std::tolower(letter));
  }
  return name;
}

}  // namespace

// The order matters: rows are added, unwanted ones erased, and only then are levels and names
// changed. Adding after the changes would reset a row to the full level and its derived name. For
// example, "LogGame" starts as "game" at FULL and ends as "game_data" at STANDARD.
EngineAnalyticsAdapter::EngineAnalyticsAdapter() {
  // The map keeps views, not copies, of the keys. That works because they all come from string
  // literals; a key made from a temporary string would dangle. The row's function is left empty,
  // so the normal sender is used.
  const auto add = [this](std::string_view key) { eventData[key] = {SnakeCaseName(key), EventLevel::FULL}; };
  for (std::string_view key : kOperations) add(key);
  for (std::string_view key : kWithoutOperation) add(key);
  // Erasing a name that has no row does nothing, unlike the at() calls below, which throw.
  for (std::string_view key : kNeverSent) eventData.erase(key);
  for (std::string_view key : kAtStandardLevel) eventData.at(key).level = EventLevel::STANDARD;
  eventData.at("LogIapPurchase").level = EventLevel::PURCHASE;
  for (const auto& [key, name] : kOwnNames) eventData.at(key).eventName = name;
}

bool EngineAnalyticsAdapter::IsInitialized() const {
  const auto* service = Service<services::CustomEvents>();
  return service && service->IsInitialized();
}

// An operation without a row returns before Send, so lastEventSent keeps the result of the event
// before it.
void EngineAnalyticsAdapter::LogAnalyticsEvent(std::string_view eventName,
                                               const EventParameters* parameters) {
  const auto found = eventData.find(eventName);
  if (found == eventData.end()) return;
  const EventData& row = found->second;
  // Takes a pointer to one of the member senders. A row with its own function bypasses Send, and
  // with it the level check and the update of lastEventSent.
  const auto sendThrough = [&](auto sender) {
    row.HasCustomImplmentation() ? row.functionToExecute(parameters)
                                 : (this->*sender)(row.eventName, parameters);
  };
  switch (row.level) {
    case EventLevel::PURCHASE:
      return sendThrough(&EngineAnalyticsAdapter::LogEnginePurchaseEvent);
    case EventLevel::STANDARD:
      return sendThrough(&EngineAnalyticsAdapter::LogEngineStandardEvent);
    case EventLevel::FULL:
      return sendThrough(&EngineAnalyticsAdapter::LogEngineCustomEvent);
  }
  // Each case returns, so this is reached only when a row holds a value outside the three levels.
  LogError("Invalid Log Level for Event.  Can't be here");
}

void EngineAnalyticsAdapter::LogEnginePurchaseEvent(std::string_view name,
                                                    const EventParameters* parameters) {
  Send(EventLevel::PURCHASE, name, parameters);
}

void EngineAnalyticsAdapter::LogEngineStandardEvent(std::string_view name,
                                                    const EventParameters* parameters) {
  Send(EventLevel::STANDARD, name, parameters);
}

void EngineAnalyticsAdapter::LogEngineCustomEvent(std::string_view name, const EventParameters* parameters) {
  Send(EventLevel::FULL, name, parameters);
}

// The parameters pointer is handed on as it came, null included. A missing service counts as a
// refusal, which LastEventSent then reports.
void EngineAnalyticsAdapter::Send(EventLevel level, std::string_view name,
                                  const EventParameters* parameters) {
  auto* service = Service<services::CustomEvents>();
  const int configured =
      VentrikSettings::Instance().getLogLevelForAnalytics(VentrikSettings::ENGINE_ANALYTICS_NAME);
  const bool admitted = service && Admits(configured, level);
  if (admitted) service->RecordEvent(name, parameters);
  lastEventSent = admitted;
}

}  // namespace Kelmar
