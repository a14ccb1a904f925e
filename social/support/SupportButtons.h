// Buttons that open the player's mail or messaging app with a prepared text.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

// The template wires its handler.
class SupportButon : public Component {
 public:
  void SendSupportEmail();
};

// Each of these three listens to the button on its object, from its first frame.

class EmailShareButton : public Component {
 public:
  void OpenEmailInvite();

 private:
  void Start() override;
};

class SmsShareButton : public Component {
 public:
  void OpenSMSInvite();

 private:
  void Start() override;
};

class WhatsAppShareButton : public Component {
 public:
  void OpenWhatsAppInvite();

 private:
  void Start() override;
};

}  // namespace Dervanto
