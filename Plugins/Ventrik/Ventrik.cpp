/*
 * Forwards the game's analytics calls to a single dispatcher, which engine::PerGame holds next to
 * the facade object. The forwarding methods reach it through Dispatcher, which creates it when
 * needed, so the game need not call Init first. Operations with the dispatcher's own signature are
 * generated from Operations.def. The others are written out below, where they rename the call,
 * fill in arguments or replace absent texts.
 */
#include "Plugins/Ventrik/Ventrik.h"

#include <memory>

#include "Plugins/Ventrik/Core/Device.h"
#include "Plugins/Ventrik/Core/Forwarding.h"
#include "Plugins/Ventrik/Core/VentrikImpl.h"
#include "platform/engine/Log.h"
#include "platform/engine/PerGame.h"

namespace {

struct Statics {
  Ventrik _instance;
  std::unique_ptr<Kelmar::VentrikImpl> _impl;  // None before the first use.
};

// The check must come first: before the first use _impl is null and could not be dereferenced.
Kelmar::VentrikImpl& Dispatcher() {
  Ventrik::CheckInitInternal();
  return *engine::PerGame<Statics>()._impl;
}

// A text that is present passes unchanged, even an empty one.
Kelmar::Text OrDefault(const Kelmar::Text& text) { return text.value_or("default"); }

}  // namespace

// Creates the dispatcher without logging. If this is the first call, CheckInitInternal later finds
// the dispatcher in place and stays silent too.
Ventrik& Ventrik::Instance() {
  auto& statics = engine::PerGame<Statics>();
  if (!statics._impl) statics._impl = std::make_unique<Kelmar::VentrikImpl>();
  return statics._instance;
}

void Ventrik::CheckInitInternal() {
  // Looks at _impl directly, because calling Instance would create the dispatcher and hide that
  // this is the first use. Instance then creates it before the message is logged.
  if (!engine::PerGame<Statics>()._impl) Instance().InitInternal();
}

void Ventrik::InitInternal() { engine::LogInfo("Ventrik Client Initialized"); }

void Ventrik::Init(std::string_view sdkKey) { Dispatcher().Init(sdkKey); }

std::string_view Ventrik::PluginVersion() { return Kelmar::VentrikImpl::PluginVersion(); }

void Ventrik::SetCustomUserId(Text identifier) { Dispatcher().SetCustomUserId(identifier); }

void Ventrik::SetAdvertiserTrackingEnabled(bool enabled) {
  Dispatcher().SetAdvertiserTrackingEnabled(enabled);
}

// Only rows marked Same yield a definition; the macros for Own and None expand to nothing. The
// parameters argument brings its own parentheses, so it serves as the parameter list after the
// name and as the argument list of VENTRIK_MOVED.
#define OPERATION(name, facade, parameters) \
  VENTRIK_FACADE_##facade(void Ventrik::name parameters { Dispatcher().name(VENTRIK_MOVED parameters); })
#include "Plugins/Ventrik/Core/Operations.def"

void Ventrik::LogUserState(Long playerLevel, Long primaryCurrencyToSum, Fields additionalParameters) {
  Dispatcher().LogUserState(playerLevel, primaryCurrencyToSum, "placeholder",
                            std::move(additionalParameters));
}

void Ventrik::LogPlayerData(Text userId) { Dispatcher().LogPlayerData(Kelmar::PlatformName(), userId); }

void Ventrik::LogTutorialStep(Text stepName, Text tutorialName) {
  // The facade has no parameters for the three numbers between the names, so they are passed as 0.
  Dispatcher().LogTutorialStep(stepName, 0, 0, 0, tutorialName);
}

void Ventrik::LogTutorialSkip(Text stepName, Text tutorialName) {
  Dispatcher().LogTutorialSkip(stepName, 0, 0, 0, tutorialName);
}

void Ventrik::LogTutorialComplete(Text tutorialName) {
  Dispatcher().LogTutorialComplete(0, 0, 0, tutorialName);
}

void Ventrik::LogIapPurchase(Text productId, Text currencyCode, double price, Text placementName,
                             Text lastGamePlayed, Text userId, Text sessionOrigin) {
  // The dispatcher takes userId before lastGamePlayed, the reverse of the facade. Both are Text,
  // so swapping them would still compile. The price narrows to float, which keeps about seven
  // digits: 19.99 becomes roughly 19.9899998.
  Dispatcher().LogIapPurchase(OrDefault(productId), OrDefault(currencyCode), static_cast<float>(price),
                              OrDefault(placementName), 0, 0, 0, 0, 0, userId, OrDefault(lastGamePlayed),
                              sessionOrigin);
}

void Ventrik::LogIapStoreImpression(Text placementName, Text userId) {
  // The user id skips OrDefault, so the dispatcher can still tell that it is absent.
  Dispatcher().LogIapStoreImpression(OrDefault(placementName), userId);
}

void Ventrik::LogIapClick(Text productId, float price, Text placementName, Text userId) {
  Dispatcher().LogIapClick(OrDefault(productId), price, OrDefault(placementName), userId);
}

void Ventrik::LogIapFailed(Text productId, float price, Text placementName) {
  Dispatcher().LogIapFailed(OrDefault(productId), price, OrDefault(placementName));
}

void Ventrik::LogIapRefund(Text productId, float price, Text transactionId) {
  Dispatcher().LogIapRefund(OrDefault(productId), price, OrDefault(transactionId));
}

void Ventrik::LogPromoIAPImpression(Text packageName, float basePrice, Text placementName) {
  // Unlike the purchase calls above, this hands absent texts on as they are.
  Dispatcher().LogPromoIapImpression(packageName, basePrice, placementName);
}

void Ventrik::LogPromoFirstTimeBuyerImpression(Text packageName, float basePrice, Text placementName) {
  Dispatcher().LogPromoFirstTimeBuyerImpression(packageName, basePrice, placementName);
}

void Ventrik::LogAdOfferWallComplete(Text placementName, Text network) {
  Dispatcher().LogAdOfferWallOfferComplete(placementName, network);
}

void Ventrik::LogVIPTierIncrease(int level) { Dispatcher().LogVIPLevelUp(level); }
