/*
 * Builds the support dialog, whose button opens a prepared e-mail, and the share dialog, which
 * offers three ways to send a link to the game. The work is done by small components placed on the
 * buttons' own objects.
 */
#include "app/dialogs/social/Contact.h"

#include "app/dialogs/Information.h"
#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/widgets/MenuTile.h"
#include "framework/ui/Dialogs.h"
#include "social/support/SupportButtons.h"

namespace Dervanto {

void BuildSupportDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "SUPPORT", {600, 540});
  theme::Emblem(panel, Art{"chat"});
  theme::Title(panel, "Heading", "How can we help?", 34, At(0, 66, 520, 44));
  theme::Paragraph(
      panel, "Blurb",
      "Tell us what happened. Your mail app opens with your support ID and a few facts about this device "
      "filled in.",
      23, At(0, 2, 510, 76));
  // AboutDialog is added here because AddIdentity needs a dialog component to fill.
  AddIdentity(panel, root.Add<AboutDialog>(), -100);
  Button& write = theme::MainButton(panel, "WriteToSupport", "WRITE TO US", theme::AtFoot(0, 320));
  write.OnPress(write.object().Add<SupportButon>(), &SupportButon::SendSupportEmail);
  theme::CloseButton(panel);
}

void BuildShareDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "SHARE", {600, 480});
  theme::Emblem(panel, Art{"friends"});
  theme::Title(panel, "Heading", "More fun with friends", 34, At(0, 36, 520, 44));
  theme::Text(panel, "Blurb", "Send them a link to the game.", 24, At(0, -10, 520, 34));

  Object& ways = AddObject(panel, "Ways", At(0, -128, 540, 148));
  auto& grid = ways.Add<GridLayout>();
  // Three cells and two gaps come to 3 * 164 + 2 * 16 = 524, which fits the 540 of the row; a
  // fourth tile would not.
  grid.cellSize = {164, 148};
  grid.spacing = {16, 0};
  // The tiles get no press handler here, only a share component each.
  AddTile(ways, "ShareByEmail", "E-MAIL", "mail", theme::Hue::Blue).object().Add<EmailShareButton>();
  AddTile(ways, "ShareBySms", "SMS", "phone", theme::Hue::Orange).object().Add<SmsShareButton>();
  AddTile(ways, "ShareByChat", "CHAT APP", "chat", theme::Hue::Teal).object().Add<WhatsAppShareButton>();
  theme::CloseButton(panel);
}

}  // namespace Dervanto
