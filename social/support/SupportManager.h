// Coins that the support staff grant through the remote configuration, and prepared e-mails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"

namespace Dervanto {

class SupportManager : public Component {
 public:
  // The support address.
  static std::string email();

  // Shows each of this player's awards that is neither paid nor on the screen. An award is paid, and recorded
  // as paid, in one flush when its message closes; so one that the player quits on comes back.
  static void CheckSupportAwards();
  // Credits the amount when the message closes.
  static void ShowSupportMessage(const std::string& message, std::int64_t amount);

  // Opens the mail app, with a report of the device and the player after the text.
  static void SendSupportEmail(const std::string& reportBody, const std::string& title);
  static void SendShareEmail();
  // Form encoding, but with "%20" for a space, which is what mail apps expect.
  static std::string MyEscapeURL(std::string_view text);

  // A sample of the remote configuration that holds one award.
  static std::string getTestDataString();
};

}  // namespace Dervanto
