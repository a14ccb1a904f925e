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
  theme::Icon(panel, "chat", At(0, 164, 96, 96));
  theme::Title(panel, "Heading", "How can we help?", 36, At(0, 86, 520, 46));
  theme::Paragraph(
      panel, "Blurb",
      "Tell us what happened. Your mail app opens with your support ID and a few facts about this device "
      "filled in.",
      23, At(0, 14, 510, 90));
  AddIdentity(panel, root.Add<AboutDialog>(), -88);
  Button& write = theme::MainButton(panel, "WriteToSupport", "WRITE TO US", At(0, 70, 320, 68).From(kBottom));
  write.OnPress(write.object().Add<SupportButon>(), &SupportButon::SendSupportEmail);
  theme::CloseButton(panel);
}

void BuildShareDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "SHARE", {600, 500});
  theme::Icon(panel, "friends", At(0, 140, 104, 104));
  theme::Sparkle(panel, At(58, 170));
  theme::Title(panel, "Heading", "More fun with friends", 36, At(0, 58, 520, 46));
  theme::Text(panel, "Blurb", "Send them a link to the game.", 24, At(0, 12, 520, 34));

  Object& ways = AddObject(panel, "Ways", At(0, -116, 540, 148));
  auto& grid = ways.Add<GridLayout>();
  grid.cellSize = {164, 148};
  grid.spacing = {16, 0};
  AddTile(ways, "ShareByEmail", "E-MAIL", "mail", theme::Hue::Blue).object().Add<EmailShareButton>();
  AddTile(ways, "ShareBySms", "SMS", "phone", theme::Hue::Orange).object().Add<SmsShareButton>();
  AddTile(ways, "ShareByChat", "CHAT APP", "chat", theme::Hue::Teal).object().Add<WhatsAppShareButton>();
  theme::CloseButton(panel);
}

}  // namespace Dervanto
