// Turns each typed operation into at most one app event of the social network: a name, a value to sum and
// parameters of its own. FacebookEvents.def is the table. The adapter never starts or stops the service.
#pragma once

#include "Plugins/Ventrik/Core/IVentrikAdapter.h"
#include "Plugins/Ventrik/Core/IVentrikAgent.h"
#include "Plugins/Ventrik/Settings/EventLevel.h"

namespace Kelmar {

// Implements both interfaces in one object: IVentrikAgent brings the typed operations that produce
// events, and IVentrikAdapter the identity, the user id and the outcome of the last event. The
// same object must therefore be used for both, or LastEventSent would describe another adapter's
// events.
class FacebookAnalyticsAdapter final : public IVentrikAgent, public IVentrikAdapter {
 public:
  static constexpr char FACEBOOK_EVENT_LOCAL_NOTIFICATION_CLICK[] = "Local Notification Click";
  static constexpr char FACEBOOK_EVENT_REMOTE_NOTIFICATION_CLICK[] = "Remote Notification Click";
  static constexpr char FACEBOOK_EVENT_FRIEND_COUNT[] = "Update Friend Count";
  static constexpr char FACEBOOK_EVENT_LEVEL_UP_PLAYER[] = "Level Up Player";
  // LogLevelUpVip sends this text as the event's name, so editing it changes what the service
  // receives.
  static constexpr char FACEBOOK_EVENT_LEVEL_UP_VIP[] = "Level Up VIP";
  static constexpr char FACEBOOK_EVENT_CROSS_PROMO_CATALOG_SHOW[] = "Cross Promo Catalog Show";
  static constexpr char FACEBOOK_EVENT_CROSS_PROMO_CATALOG_CLICK[] = "Cross Promo Catalog Click";
  static constexpr char FACEBOOK_EVENT_CROSS_PROMO_DIALOG_SHOW[] = "Cross Promo Dialog Show";
  static constexpr char FACEBOOK_EVENT_CROSS_PROMO_DIALOG_CLICK[] = "Cross Promo Dialog Click";
  static constexpr char FACEBOOK_EVENT_CROSS_PROMO_NATIVE_SHOW[] = "Cross Promo Native Show";
  static constexpr char FACEBOOK_EVENT_CROSS_PROMO_NATIVE_CLICK[] = "Cross Promo Native Click";
  static constexpr char FACEBOOK_EVENT_DIALOG_SHOW[] = "Dialog Show";
  static constexpr char FACEBOOK_EVENT_DIALOG_CLICK[] = "Dialog Click";
  static constexpr char FACEBOOK_EVENT_DIALOG_CLOSE[] = "Dialog Close";
  static constexpr char FACEBOOK_EVENT_DEEP_LINK_CLICK[] = "Deep Link Click";
  static constexpr char PARAM_KEY_APP_ID[] = "App Id";
  // The purchase handler writes the same key as a literal, so a change here has to be made there
  // too.
  static constexpr char PARAM_KEY_PLACEMENT[] = "Placement";
  static constexpr char PARAM_KEY_PROMO_TYPE[] = "Promo Type";
  static constexpr char PARAM_KEY_TUTORIAL_STEP_NUMBER[] = "Step Number";
  static constexpr char PARAM_VALUE_STEP_NAME_TUTORIAL_COMPLETE[] = "Tutorial Complete";

// Declares one override for each listed operation. A new entry in the list needs a matching Handle
// in Table, and a signature that differs from the interface's fails to compile because of
// override.
#define OPERATION(name, facade, parameters) void name parameters override;
#include "Plugins/Ventrik/Core/Operations.def"

  std::string_view GetAgentName() const override { return AgentName::FacebookAnalytics; }
  AnalyticsServiceType GetAgentType() const override { return AnalyticsServiceType::Facebook; }
  // Tells the outcome of the last event that reached Send. It is true before the first event, and
  // operations that return early or throw leave it alone.
  bool LastEventSent() const override { return lastEventSent; }
  void Init() override {}
  bool IsInitialized() const override;
  // Does nothing, because events reach this adapter through the typed operations; sending here as
  // well could report one action twice.
  void LogAnalyticsEvent(std::string_view, const EventParameters*) override {}
  void SetCustomUserId(const Text& identifier) override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;

  // Outside the agent interface, so the dispatcher never calls them.
  void LogLevelUpVip(int level);
  void LogInviteDialogShow(int count);
  void LogInviteDialogComplete(int friendsInvited);
  // The quantity becomes the event's value to sum, with the currency as its only parameter.
  void LogSpend(Text currency, Long quantity);
  void LogAchievementStep(Text achievementName, Long step);
  void LogAchievementBonusCollect(Text achievementName, Text currency, Long amount);
  void LogVirtualItemPurchase(Text productId, int quantity);
  void LogInventoryItemPurchase(Text itemName, int quantity);

 private:
  // Nested so that its handlers can call the private senders below. It is defined in the source
  // file, which keeps the argument records out of this header.
  struct Table;

  // These three differ only in the level they pass to Send: purchase, standard and full. Handlers
  // pick the level by picking the method.
  void LogFacebookPurchaseEvent(std::string_view name, float valueToSum, const EventParameters& parameters);
  void LogFacebookStandardEvent(std::string_view name, float valueToSum, const EventParameters& parameters);
  void LogFacebookCustomEvent(std::string_view name, float valueToSum, const EventParameters& parameters);
  // Refuses the event in silence when the service is not ready or its level is too low.
  void Send(EventLevel level, std::string_view name, float valueToSum, const EventParameters& parameters);

  bool lastEventSent = true;
};

}  // namespace Kelmar
