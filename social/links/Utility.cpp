/*
 * Turns app ids into store addresses and passes them to OpenUrl, and asks Android's package
 * manager about other apps. The cross-promotion calls start from an enum value, which is looked up
 * in the table of AppSpecificConstants; the row's Google id then feeds either the store link or
 * the install check. The static install checks share an activity and a package manager kept per
 * game, which GetPackageManager refreshes before each question, while the const member works
 * through locals. A missing bridge, activity or package manager becomes an exception in Require,
 * and the method that asked catches it and logs it.
 */
#include "social/links/Utility.h"

#include <stdexcept>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/EngineConfig.h"
#include "platform/engine/Host.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

// Nothing is put between host and path, so `path` has to start with a slash.
std::string WebLink(const char* hostSetting, const std::string& path) {
  return "https://" + DeploymentSetting(hostSetting) + path;
}

// Opens in the App Store's own app.
std::string AppStoreLink(const std::string& path) {
  return "itms-apps://" + DeploymentSetting("AppStoreHost") + path;
}

// Gives a reference into what the pointer holds, so the pointer must outlive the use of the
// result.
template <class Pointer>
auto& Require(const Pointer& pointer, const char* what) {
  // The text starts with a colon because the callers log it straight after their own words, as in
  // "Exception getLaunchIntentForPackage: this device has no package manager".
  if (!pointer) throw std::runtime_error(fmt::format(": this device has no {}", what));
  return *pointer;
}

services::AndroidBridge& Bridge() { return Require(Service<services::AndroidBridge>(), "Android bridge"); }

}  // namespace

std::string Utility::GetStoreLinkAndroid() { return MakeAndroidStoreLinkWith(GetHost().identifier); }

void Utility::OpenStoreLinkAndroid() { OpenUrl(GetStoreLinkAndroid()); }

void Utility::OpenReviewLinkIOS() {
  const std::string link = AppStoreLink("/app/id" + AppSpecificConstants::AppleID() + "?action=write-review");
  LogInfo("Try to open URL {}", Loggable(link));
  OpenUrl(link);
}

void Utility::OpenStoreLinkIOS() {
  OpenUrl(AppStoreLink("/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" +
                       AppSpecificConstants::AppleID()));
}

// An https address, unlike the links opened on the device itself, so that whoever receives it can
// follow it in a browser.
std::string Utility::GetStoreShareLinkIOS() {
  return WebLink("AppStoreWebHost", "/us/app/id" + AppSpecificConstants::AppleID());
}

std::string Utility::MakeAndroidStoreLinkWith(const std::string& packageName) {
  return WebLink("GooglePlayHost", "/store/apps/details?id=" + packageName);
}

std::string Utility::MakeIOSStoreLinkWith(const std::string& applicationID) {
  const std::string link = AppStoreLink("/us/app/id" + applicationID);
  LogInfo("the app store URL is {}", Loggable(link));
  return link;
}

std::string Utility::MakeWindowsStoreLinkWith(const std::string& applicationID) {
  return WebLink("MicrosoftStoreHost", "/store/apps/" + applicationID);
}

void Utility::OpenCrossPromoAndroid(const std::string& packageName) {
  // The referrer is one query value that holds a query of its own, so its inner "=" and "&" are
  // written %3D and %26. Sent from com.b, it decodes to "utm_source=com.b&utm_medium=xpromo" and
  // so on; unescaped, the store would take utm_medium as a parameter of the page.
  OpenUrl(MakeAndroidStoreLinkWith(packageName) + "&referrer=utm_source%3D" + GetHost().identifier +
          "%26utm_medium%3Dxpromo%26utm_content%3Dlobby%26utm_campaign%3D" + EngineConfig::buildNumber());
}

void Utility::OpenCrossPromoIOS(const std::string& applicationID) {
  OpenUrl(MakeIOSStoreLinkWith(applicationID));
}

void Utility::OpenCrossPromoSamsung(const std::string& packageName) {
  OpenUrl(WebLink("SamsungStoreHost", "/appquery/appDetail.as?appId=" + packageName));
}

std::string Utility::GetAppIdentifierString(ZorbelCasinoIdentifier appId) {
  for (const CrossPromoData& row : AppSpecificConstants::crossPromoData()) {
    // A row without a Google id gives the same "unknown" as a missing row, and IsAppInstalled then
    // asks about a package of that name.
    if (row.zorbelIdentifier == appId) return row.googleID.value_or("unknown");
  }
  return "unknown";
}

void Utility::OpenStorePageForApp(ZorbelCasinoIdentifier appId, const std::string& /*location*/) {
  for (const CrossPromoData& row : AppSpecificConstants::crossPromoData()) {
    if (row.zorbelIdentifier != appId) continue;
    // The Google Play page comes first, then the row's own link, and the web search serves a row
    // that has neither.
    if (row.googleID) return OpenCrossPromoAndroid(*row.googleID);
    if (row.oneLinkUrl) return OpenUrl(*row.oneLinkUrl);
    OpenUrl(DeploymentSetting("WebSearchUrl"));
  }
}

bool Utility::IsAppInstalled(ZorbelCasinoIdentifier identifier) {
  return IsPackageInstalled(GetAppIdentifierString(identifier));
}

bool Utility::IsPackageInstalled(const std::string& bundleId) {
  // Has to come before the question, which reads the kept package manager. If the refresh fails,
  // one kept from an earlier call still answers.
  GetPackageManager();
  try {
    // The test is whether Android gives a launch intent, so a package that has nothing to launch
    // counts as not installed.
    const bool installed = Require(PerGame<AndroidObjects>().packageManager, "package manager")
                               .getLaunchIntentForPackage(bundleId);
    LogInfo("{}{}", installed ? "Package is installed: " : "Package is not installed: ", bundleId);
    return installed;
  } catch (const std::exception& error) {
    LogError("Exception getLaunchIntentForPackage{}", error.what());
    return false;
  }
}

bool Utility::IsAppInstalled(const std::string& bundleID) const {
  try {
    const auto packages = Require(Bridge().CurrentActivity(), "activity").getPackageManager();
    LogInfo(" ********LaunchOtherApp ");
    return Require(packages, "package manager").getLaunchIntentForPackage(bundleID);
  } catch (const std::exception& error) {
    LogInfo("exception{}", error.what());
    return false;
  }
}

void Utility::GetPackageManager() {
  AndroidObjects& kept = PerGame<AndroidObjects>();
  try {
    // Stored before the package manager is asked for. If there is no activity, the kept one
    // becomes null while the earlier package manager stays; if the bridge itself is missing, both
    // stay.
    kept.currentActivity = Bridge().CurrentActivity();
    kept.packageManager = Require(kept.currentActivity, "activity").getPackageManager();
  } catch (const std::exception& error) {
    LogError("Exception Getting Package Manager{}", error.what());
  }
}

}  // namespace Dervanto
