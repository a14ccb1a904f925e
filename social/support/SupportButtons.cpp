/*
 * Hands prepared share texts to other apps through a URL: the SMS and WhatsApp handlers build
 * theirs here, while both kinds of mail go through SupportManager. Each share button's Start ties
 * the object's own button to its handler, so those handlers need no other wiring.
 */
#include "social/support/SupportButtons.h"

#include "framework/core/AppSpecificConstants.h"
#include "platform/engine/Host.h"
#include "platform/engine/Text.h"
#include "platform/ui/Controls.h"
#include "social/support/SupportManager.h"

namespace Dervanto {
namespace {

std::string WithShareLink(const std::string& message) {
  // Joins first and encodes last, so that the separating space and the link are encoded along with
  // the message.
  return PercentEncode(message + " " + AppSpecificConstants::OneLinkURL());
}

}  // namespace

void SupportButon::SendSupportEmail() {
  SupportManager::SendSupportEmail("I need help with the following issue: \n\n",
                                   "Help Request: <type description here>");
}

void EmailShareButton::Start() { ListenToOwnButton(*this, &EmailShareButton::OpenEmailInvite); }

void EmailShareButton::OpenEmailInvite() { SupportManager::SendShareEmail(); }

void SmsShareButton::Start() { ListenToOwnButton(*this, &SmsShareButton::OpenSMSInvite); }

void SmsShareButton::OpenSMSInvite() {
  OpenUrl("sms:?body=" + WithShareLink(AppSpecificConstants::ShareSMSMessage()));
}

void WhatsAppShareButton::Start() { ListenToOwnButton(*this, &WhatsAppShareButton::OpenWhatsAppInvite); }

void WhatsAppShareButton::OpenWhatsAppInvite() {
  OpenUrl("whatsapp://send?text=" + WithShareLink(AppSpecificConstants::ShareWhatsAppMessage()));
}

}  // namespace Dervanto
