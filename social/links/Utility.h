// The store pages of this app and of the maker's others, and whether one of those is installed. The hosts of
// the stores are settings of the deployment. No failure reaches a caller.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Deployment.h"
#include "platform/services/AndroidBridge.h"

namespace Dervanto {

class Utility {
 public:
  // This app.
  static void OpenRatePage() { OpenRatingsLinkAndroid(); }
  static void OpenRatingsLinkAndroid() { OpenStoreLinkAndroid(); }
  static std::string GetStoreShareUrl() { return GetStoreLinkAndroid(); }
  static std::string GetStoreLinkAndroid();
  static void OpenStoreLinkAndroid();
  static void OpenReviewLinkIOS();
  static void OpenStoreLinkIOS();
  static void OpenStoreLinkFacebook() { OpenStoreLinkIOS(); }
  static std::string GetStoreShareLinkIOS();

  // Any app, by its id in a store.
  static std::string MakeAndroidStoreLinkWith(const std::string& packageName);
  static std::string MakeIOSStoreLinkWith(const std::string& applicationID);
  static std::string MakeWindowsStoreLinkWith(const std::string& applicationID);
  // With a referrer, which tells the store that the player came from this game's lobby.
  static void OpenCrossPromoAndroid(const std::string& packageName);
  static void OpenCrossPromoIOS(const std::string& applicationID);
  static void OpenCrossPromoSamsung(const std::string& packageName);

  // The apps of the cross-promotion table. For one without a row these give "unknown" and open nothing.
  static std::string GetAppIdentifierString(ZorbelCasinoIdentifier appId);
  static void OpenStorePageForApp(ZorbelCasinoIdentifier appId, const std::string& location = "");

  // False, with the reason logged, on any error and wherever there is no Android bridge.
  static bool IsAppInstalled(ZorbelCasinoIdentifier identifier);
  static bool IsPackageInstalled(const std::string& bundleId);
  // The same question, asked without touching the kept activity and package manager.
  bool IsAppInstalled(const std::string& bundleID) const;
  // Refreshes the two that are kept. On an error, what was not yet refreshed stays.
  static void GetPackageManager();

 private:
  struct AndroidObjects {
    std::shared_ptr<services::AndroidBridge::Activity> currentActivity;
    std::shared_ptr<services::AndroidBridge::PackageManager> packageManager;
  };
};

}  // namespace Dervanto
