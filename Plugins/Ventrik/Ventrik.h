// The one door through which the game reports analytics events:
//
//   Ventrik::LogDialogShow("store", "main_menu");
//
// Core/Operations.def lists the operations. Each makes the dispatcher on first use and hands the event over;
// what a service does with it never reaches the caller.
#pragma once

#include <string_view>

#include "Plugins/Ventrik/Core/Arguments.h"

class Ventrik {
 public:
  using Text = Kelmar::Text;
  using Long = Kelmar::Long;
  using Fields = Kelmar::Fields;

  // Makes the facade and its dispatcher if this is their first use.
  static Ventrik& Instance();
  // Counts the session, once. The key is not used.
  void Init(std::string_view sdkKey);
  static std::string_view PluginVersion();

  // The only two operations through which a service's error reaches the caller. The value is stored first.
  static void SetCustomUserId(Text identifier);
  static void SetAdvertiserTrackingEnabled(bool enabled);
  static void SetSegment(const Text& /*segment*/) {}
  static void SetConsent(const Text& /*cohort*/) {}
  static void SetCohort(const Text& /*cohort*/) {}

  // The operations that are the same as the dispatcher's.
#define VENTRIK_FACADE_Same(...) __VA_ARGS__
#define VENTRIK_FACADE_Own(...)
#define VENTRIK_FACADE_None(...)
#define OPERATION(name, facade, parameters) VENTRIK_FACADE_##facade(static void name parameters;)
#include "Plugins/Ventrik/Core/Operations.def"

  // These leave out what the facade or the dispatcher fills in.
  static void LogUserState(Long playerLevel, Long primaryCurrencyToSum, Fields additionalParameters);
  static void LogPlayerData(Text userId);
  static void LogTutorialStep(Text stepName, Text tutorialName);
  static void LogTutorialSkip(Text stepName, Text tutorialName);
  static void LogTutorialComplete(Text tutorialName);

  // In these an absent text, other than a user id or a session origin, becomes "default".
  static void LogIapPurchase(Text productId, Text currencyCode, double price, Text placementName,
                             Text lastGamePlayed, Text userId, Text sessionOrigin);
  static void LogIapStoreImpression(Text placementName, Text userId);
  static void LogIapClick(Text productId, float price, Text placementName, Text userId);
  static void LogIapFailed(Text productId, float price, Text placementName);
  static void LogIapRefund(Text productId, float price, Text transactionId);

  // The dispatcher knows these by other names, or outside the agent interface.
  static void LogPromoIAPImpression(Text packageName, float basePrice, Text placementName);
  static void LogPromoFirstTimeBuyerImpression(Text packageName, float basePrice, Text placementName);
  static void LogAdOfferWallComplete(Text placementName, Text network);
  static void LogVIPTierIncrease(int level);

  // Like Instance, but says so in the log when it is the first use.
  static void CheckInitInternal();

 private:
  void InitInternal();
};
