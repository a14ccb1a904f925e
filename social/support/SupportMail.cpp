/*
 * Builds mailto URLs and opens them, so the player's own mail app does the sending. Both senders
 * meet in OpenMail, which escapes subject and body separately; the support mail also carries a
 * report read from the player and the device service at the moment of the call.
 */
#include "Plugins/Ventrik/Core/Device.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSPlayer.h"
#include "platform/engine/Host.h"
#include "platform/engine/Text.h"
#include "platform/services/DeviceInfo.h"
#include "social/support/SupportManager.h"

namespace Dervanto {
namespace {

constexpr char kProductName[] = "Tarsivo";

// What support needs to find the player and to reproduce a fault.
std::string Report() {
  const PSPlayer& player = PSPlayer::Instance();
  // The device service may be absent; its two lines then read "unknown" and the report is still
  // complete.
  const auto* device = Service<services::DeviceInfo>();
  const std::pair<const char*, std::string> lines[] = {
      {"Bundle", kProductName},
      {"Version", PSApplication::FullVersion()},
      {"Platform", std::string(Kelmar::PlatformName())},
      {"Store", "Google"},
      {"User ID", player.GetUserID()},
      {"Device Model", device ? device->Model() : "unknown"},
      {"Operating System", device ? device->OperatingSystem() : "unknown"},
      {"Session", std::to_string(player.GetSessionCount())},
      {"Day", std::to_string(player.GetDaysSinceInstall())},
      {"Misc", FormatBool(player.IsPayer())},
      {"XP", std::to_string(player.GetXp())},
  };
  std::string report = " \r\n";
  for (const auto& [name, value] : lines) report += fmt::format("\n{}: {}", name, value);
  return report;
}

void OpenMail(const std::string& address, const std::string& subject, const std::string& body) {
  OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, SupportManager::MyEscapeURL(subject),
                      SupportManager::MyEscapeURL(body)));
}

}  // namespace

std::string SupportManager::email() { return DefaultAppSpecificConstants::SupportEmail(); }

void SupportManager::SendSupportEmail(const std::string& reportBody, const std::string& title) {
  LogInfo("send support email");
  OpenMail(email(), title, reportBody + Report());
}

void SupportManager::SendShareEmail() {
  // Without an address the URL starts "mailto:?subject=", which leaves the recipient to the
  // player.
  OpenMail("", DefaultAppSpecificConstants::ShareEmailTitle,
           DefaultAppSpecificConstants::ShareEmailMessage() + " " + AppSpecificConstants::OneLinkURL());
}

std::string SupportManager::MyEscapeURL(std::string_view text) {
  constexpr std::string_view kReserved = " @&;:<>=?'/\\!#%+$,{}|^[]\"`";
  std::string escaped;
  for (const char character : text) {
    // Without the step through unsigned char, a signed char above 127 would widen to a value such
    // as ffffffc3. With it, a UTF-8 é comes out as %c3%a9.
    const unsigned byte = static_cast<unsigned char>(character);
    // The percent sign is reserved too, so a literal "%20" in the text becomes "%2520" and
    // survives decoding.
    if (byte < 32 || byte > 126 || kReserved.find(character) != kReserved.npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      escaped += character;
    }
  }
  return escaped;
}

}  // namespace Dervanto
