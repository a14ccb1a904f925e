/*
 * Gives each typed operation its own app event. The operation list is expanded three times here
 * and in the header: into argument records, method declarations and method bodies. Each body packs
 * its arguments into the record and calls the Handle overload for that type in Table. Most
 * handlers end in one of three level-specific senders and then in Send, which checks readiness and
 * level and sets lastEventSent.
 */
#include "Plugins/Ventrik/Adapters/FacebookAnalyticsAdapter.h"

#include "Plugins/Ventrik/Core/Device.h"
#include "Plugins/Ventrik/Core/Entries.h"
#include "Plugins/Ventrik/Core/Errors.h"
#include "Plugins/Ventrik/Core/Forwarding.h"
#include "Plugins/Ventrik/Settings/VentrikSettings.h"
#include "platform/services/AppEvents.h"

namespace Kelmar {

namespace {

// Each operation's arguments as a record, so that a row of the table can use them without declaring them
// again.
namespace arguments {
// The records are aggregates filled by position, so their members must keep the order of the
// operation's parameters.
#define OPERATION(name, facade, parameters) \
  struct name {                             \
    VENTRIK_MEMBERS parameters              \
  };
#include "Plugins/Ventrik/Core/Operations.def"
}  // namespace arguments

// Looked up on each use and possibly null, so callers test it before use.
services::AppEvents* Sdk() { return engine::Service<services::AppEvents>(); }

}  // namespace

// One Handle for each operation; an operation without one does not compile.
struct FacebookAnalyticsAdapter::Table {
  // Table is a temporary built for a single call, so holding a reference to the adapter is enough.
  FacebookAnalyticsAdapter& adapter;

// Rows reach the operation's arguments through the name e, and whatever follows the value to sum
// becomes the dictionary's entries. The attribute is there for rows that use no argument, which
// would otherwise raise a warning.
#define SEND(operation, level, name, valueToSum, ...)                                                 \
  void Handle([[maybe_unused]] const arguments::operation& e) {                                       \
    adapter.Send(EventLevel::level, name, static_cast<float>(valueToSum), Dictionary({__VA_ARGS__})); \
  }
// Calling such an operation throws to the caller, with the operation's name in the error, before
// anything is sent.
#define UNSUPPORTED(operation) \
  void Handle(const arguments::operation&) { throw NotImplementedError(#operation); }
#include "Plugins/Ventrik/Adapters/FacebookEvents.def"
#undef SEND
#undef UNSUPPORTED

  void Handle(const arguments::LogIapPurchase& e) {
    // A service that records purchases by itself would count this one twice.
    if (Sdk() && Sdk()->IsImplicitPurchaseLoggingEnabled()) return;
    // The price serves both as the value to sum and as the "Price" parameter. "userId" is left out
    // when absent or empty, but "Placement" only when absent, so an empty placement is still sent.
    adapter.LogFacebookPurchaseEvent("fb_mobile_purchase", e.price,
                                     Dictionary({{"fb_content_id", e.productId},
                                                 {"fb_currency", e.currencyCode},
                                                 {"Price", e.price},
                                                 {"Total Purchase Count", e.totalPurchaseCount},
                                                 {"Total Purchase Amount", e.totalPurchaseAmount},
                                                 {"Days Since Install", e.daysSinceInstall},
                                                 {"Session", e.session},
                                                 {"Player Level", e.playerLevel},
                                                 {"Last Game Played", e.lastGamePlayed},
                                                 IfNotEmpty("userId", e.userId),
                                                 IfPresent("Placement", e.placementName),
                                                 {"Session Origin", e.sessionOrigin}}));
  }

  // The one event that no level holds back.
  void Handle(const arguments::LogAddToWishlist& e) {
    // Calls the service directly instead of going through Send, so it asks neither for
    // initialization nor for a level, and lastEventSent doesn't change.
    if (!Sdk()) return;
    Sdk()->LogAppEvent("fb_mobile_add_to_wishlist", static_cast<float>(e.price),
                       Dictionary({{"fb_description", e.contentData},
                                   {"fb_content_id", e.contentId},
                                   {"fb_content_type", e.contentType},
                                   {"fb_currency", e.currency}}));
  }

  void Handle(const arguments::LogOutOfCoinsDialogShow& e) {
    EventParameters parameters = Dictionary({{"Level", e.playerLevel}});
    // The caller's own pairs are optional. "Level" is set first and theirs follow; without them
    // the event carries "Level" alone.
    if (e.additionalParameters) {
      for (const auto& [key, value] : *e.additionalParameters) parameters.Set(key, value);
    }
    adapter.LogFacebookCustomEvent("Out Of Coins Dailog Impression", 0, parameters);
  }

  void Handle(const arguments::LogCustomEvent& e) {
    // A missing event name becomes an empty one, but missing fields make Required throw, so
    // callers must supply a dictionary even if it has no entries.
    adapter.LogFacebookStandardEvent(e.eventName.value_or(""), 0, Required(e.fields));
  }
};

// Defines the methods that the header declares. The record's type selects the Handle overload, so
// LogCustomEvent builds arguments::LogCustomEvent and lands in the handler just above.
#define OPERATION(name, facade, parameters)                         \
  void FacebookAnalyticsAdapter::name parameters {                  \
    Table{*this}.Handle(arguments::name{VENTRIK_MOVED parameters}); \
  }
#include "Plugins/Ventrik/Core/Operations.def"

bool FacebookAnalyticsAdapter::IsInitialized() const { return Sdk() && Sdk()->IsInitialized(); }

void FacebookAnalyticsAdapter::SetCustomUserId(const Text& identifier) {
  // With no service the identifier is dropped, not kept for later, so it has to be set once the
  // service exists.
  if (Sdk()) Sdk()->SetUserId(identifier);
}

void FacebookAnalyticsAdapter::SetAdvertiserTrackingEnabled(bool enabled) {
  if (Sdk()) Sdk()->SetAdvertiserTrackingEnabled(enabled);
}

// The level travels as text: level 3 gives "fb_level" the string "3", unlike the count in
// LogInviteDialogShow, which stays a number.
void FacebookAnalyticsAdapter::LogLevelUpVip(int level) {
  LogFacebookCustomEvent(FACEBOOK_EVENT_LEVEL_UP_VIP, 0,
                         Dictionary({{"fb_level", AsText(level)}, {"fb_content_type", "vip"}}));
}

void FacebookAnalyticsAdapter::LogInviteDialogShow(int count) {
  LogFacebookCustomEvent("Invite Impressions", 0, Dictionary({{"Type", count}}));
}

void FacebookAnalyticsAdapter::LogInviteDialogComplete(int friendsInvited) {
  LogFacebookCustomEvent("Invite Sends", 0, Dictionary({{"Friends Invited", friendsInvited}}));
}

void FacebookAnalyticsAdapter::LogSpend(Text currency, Long quantity) {
  // A float holds whole numbers exactly only up to 16,777,216, so a quantity of 16,777,217 is
  // summed as 16,777,216.
  LogFacebookStandardEvent("fb_mobile_spent_credits", static_cast<float>(quantity),
                           Dictionary({{"currency", currency}}));
}

void FacebookAnalyticsAdapter::LogAchievementStep(Text achievementName, Long step) {
  LogFacebookCustomEvent("Achievement Step", 0, Dictionary({{"Name", achievementName}, {"Step", step}}));
}

// The amount goes out twice: rounded to a float as the value to sum, and as the exact integer
// under "Amount".
void FacebookAnalyticsAdapter::LogAchievementBonusCollect(Text achievementName, Text currency, Long amount) {
  LogFacebookStandardEvent(
      "Inventory Item Earn", static_cast<float>(amount),
      Dictionary({{"Name", achievementName}, {"Currency", currency}, {"Amount", amount}}));
}

void FacebookAnalyticsAdapter::LogVirtualItemPurchase(Text productId, int quantity) {
  LogFacebookCustomEvent("Virtual Item Purchase", 0,
                         Dictionary({{"Product", productId}, {"Quantity", AsText(quantity)}}));
}

void FacebookAnalyticsAdapter::LogInventoryItemPurchase(Text itemName, int quantity) {
  LogFacebookCustomEvent("Iventory Item Purchase", 0,
                         Dictionary({{"Item", itemName}, {"Quantity", AsText(quantity)}}));
}

void FacebookAnalyticsAdapter::LogFacebookPurchaseEvent(std::string_view name, float valueToSum,
                                                        const EventParameters& parameters) {
  Send(EventLevel::PURCHASE, name, valueToSum, parameters);
}

void FacebookAnalyticsAdapter::LogFacebookStandardEvent(std::string_view name, float valueToSum,
                                                        const EventParameters& parameters) {
  Send(EventLevel::STANDARD, name, valueToSum, parameters);
}

void FacebookAnalyticsAdapter::LogFacebookCustomEvent(std::string_view name, float valueToSum,
                                                      const EventParameters& parameters) {
  Send(EventLevel::FULL, name, valueToSum, parameters);
}

void FacebookAnalyticsAdapter::Send(EventLevel level, std::string_view name, float valueToSum,
                                    const EventParameters& parameters) {
  const int configured =
      VentrikSettings::Instance().getLogLevelForAnalytics(VentrikSettings::FACEBOOK_ANALYTICS_NAME);
  // IsInitialized also covers a missing service, which is why the next line can use Sdk() without
  // a test of its own.
  const bool admitted = IsInitialized() && Admits(configured, level);
  if (admitted) Sdk()->LogAppEvent(name, valueToSum, parameters);
  lastEventSent = admitted;
}

}  // namespace Kelmar
