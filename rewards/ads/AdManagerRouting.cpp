// What the advertisement manager does with a player who arrives: at start-up, from a reminder or by a link.
#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/Json.h"
#include "framework/core/PSPlayer.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "rewards/ads/AdManager.h"
#include "rewards/bonuses/BonusCampaignManager.h"
#include "rewards/offers/OfferDialogs.h"

namespace Dervanto {

// A first session with a welcome dialog gets that dialog and no offer; without one, even session 1
// goes on to the checks below. True comes back only on the path that asks for the offer, so the
// welcome and the players passed over both give false.
bool AdManager::ShowStartupInterstitialOffer() {
  const PSPlayer& player = PSPlayer::Instance();
  if (player.GetSessionCount() == 1 && welcomeDialog) {
    OpenDialog(welcomeDialog, "main_menu", Guard([this] { OnCloseWelcome(); }));
    return false;
  }
  if (player.IsPayer() || player.HasPurchasedItem("first_time_offer")) return false;
  ShowNewPlayerOffer("startup");
  return true;
}

void AdManager::ShowNewPlayerOffer(const std::string& placementName) {
  LogInfo("Show new player offer");
  if (!firstTimeOfferDialog) return LogInfo("No first time buyer offer set.");
  OpenDialog(firstTimeOfferDialog, placementName);
}

void AdManager::ShowOffer(const std::string& placementName) {
  LogInfo("Show Offer");
  OpenCustomDialog<SpecialOfferDialog>(placementName);
}

void AdManager::ShowLastChanceOffer(const std::string& placementName) {
  LogInfo("Show last chance offer");
  OpenCustomDialog<LastChanceOfferDialog>(placementName);
}

void AdManager::CheckNotificationOpen(bool coldStartup) {
  auto* notifications = Service<services::LocalNotifications>();
  // A missing service and a start without notification data both come out as empty text, so an
  // ordinary start ends at the next line without a log entry.
  const std::string data = notifications ? notifications->OpeningIntentData().value_or("") : "";
  if (data.empty()) return;
  LogInfo("{} {}",
          coldStartup ? "App Cold Startup From LocalNotification" : "App Warm Startup From LocalNotification",
          Loggable(data));
  // Text that doesn't parse to a JSON object has been logged above, but sends no click event.
  if (const auto intent = ParseJsonObject(data)) {
    Ventrik::LogLocalNotificationClick(JsonTextAt(*intent, "identifier"), JsonTextAt(*intent, "type"),
                                       coldStartup);
  }
}

void AdManager::ReceivedAndroidNotificationHandler(const services::LocalNotification& /*data*/) {
  LogInfo("recevied local android notif while game open");
}

void AdManager::OnDeepLink(const std::string& value) {
  if (value.empty()) return;
  LogWarning("deeplink while app open url{}", Loggable(value));
  ProcessDeepLink(value);
}

void AdManager::ProcessDeepLink(const std::string& url) {
  // The match is case-sensitive and takes the word anywhere in the link, so "Bonus/42" ends here
  // with a warning.
  if (url.find("bonus") == url.npos) return LogWarning("no handler found for deep link{}", Loggable(url));
  // The id is the run of digits that ends the link: "bonus/42" gives "42", but "bonus/42?a=1"
  // gives "1". A link that ends in another character gives an empty id, which is still looked up
  // in the award table.
  BonusCampaignManager::ProcessBonusCampaign(url.substr(url.find_last_not_of("0123456789") + 1));
}

void AdManager::CheckDeepLinkAbsoluteURL() {
  const std::string url = LastDeepLink();
  if (url.empty()) return;
  LogInfo("deeplink while app closed url{}", Loggable(url));
  ProcessDeepLink(url);
}

}  // namespace Dervanto
