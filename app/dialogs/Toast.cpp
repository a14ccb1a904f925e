#include "app/dialogs/Toast.h"

#include "app/theme/Dialog.h"
#include "framework/ui/Toasts.h"

namespace Dervanto {
namespace {

// Edged in gold, to stand out from the panels that it covers.
Object& AddCard(Object& parent, std::string name, const Where& where) {
  const Box face{.top = theme::kViolet,
                 .bottom = theme::kInk,
                 .radius = 20,
                 .border = theme::kGold,
                 .borderWidth = 2.5f,
                 .shadow = 5};
  return theme::Picture(parent, std::move(name), face, where).object();
}

CanvasGroup& AddHiddenGroup(Object& object) {
  auto& group = object.Add<CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;
  return group;
}

}  // namespace

void BuildToastNotification(Object& root) {
  PSDialog& dialog = theme::MakeDialog(root);
  dialog.isModal = false;
  dialog.OpenStartScreenAnchor = dialog.OpenEndScreenAnchor = dialog.CloseEndScreenAnchor =
      UIScreenAnchor::None;
  Place(root, At(0, -theme::kTopBarHeight - 60, 480, 96).From(kTop));

  Object& card = AddCard(root, "Card", Fill());
  theme::Icon(card, "trophy", At(54, 0, 64, 64).From(kLeft));
  auto& toast = root.Add<ToastNotification>();
  toast.titleLabel = theme::Title(card, "Title", "Notice", 28, Fill(104, 12, 16, 46), Align::Left);
  toast.messageLabel = theme::Text(card, "Message", "", 23, Fill(104, 50, 16, 12), Align::Left);
}

void BuildToastPanel(Object& root) {
  root.Add<Stage>();
  auto& panel = root.Add<ToastController>();

  Object& message = AddCard(root, "MessageGroup", At(0, 0, 520, 300));
  message.Get<Image>()->blocksInput = true;
  panel.messageGroup = AddHiddenGroup(message);
  panel.messageHeadingText = theme::Title(message, "MessageHeading", "", 34, At(0, 102, 460, 48));
  panel.messageBodyText = theme::Paragraph(message, "MessageBody", "", 25, At(0, 12, 460, 116));
  panel.messageConfirmButton = theme::MainButton(message, "MessageConfirm", "OK", At(0, -96, 220, 60));

  Object& line = AddCard(root, "ToastGroup", At(0, 260, 560, 60).From(kBottom));
  panel.toastGroup = AddHiddenGroup(line);
  panel.toastText = theme::Text(line, "ToastText", "", 25, Fill(20, 6, 20, 6));
}

}  // namespace Dervanto
