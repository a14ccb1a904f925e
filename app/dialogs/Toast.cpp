/*
 * Lays out two forms of notice: a toast dialog with title, message and picture, and a panel with a
 * message box and a single line of text. A place is given as a pair, the first for a wide window
 * and the second for a tall one, and StaysClear holds the pairs for the toast and the line. The
 * panel's two groups start invisible and open to input beneath, for the ToastController to bring
 * up.
 */
#include "app/dialogs/Toast.h"

#include "app/theme/Dialog.h"
#include "framework/ui/StaysClear.h"
#include "framework/ui/Toasts.h"

namespace Dervanto {
namespace {

// Edged in gold, to stand out from the panels that it covers.
constexpr Box kCardFace{.top = theme::kViolet,
                        .bottom = theme::kInk,
                        .radius = 20,
                        .border = theme::kGold,
                        .borderWidth = 2.5f,
                        .shadow = 5};

Object& AddCard(Object& parent, std::string name, const Where& where) {
  return theme::Picture(parent, std::move(name), kCardFace, where).object();
}

// Both settings are needed: a group with no alpha could still take the presses meant for what lies
// under it.
CanvasGroup& AddHiddenGroup(Object& object) {
  auto& group = object.Add<CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;
  return group;
}

}  // namespace

// Narrow in a wide window, to fit beside a dialog there.
constexpr float kLandscapeWidth = 284;
constexpr float kPortraitWidth = 540;

// The top edge is 10 below the top bar. The pivot is at the top too, so extra room grows the card
// downwards: 40 more makes it 152 high and leaves its top where it was.
Where ToastPlace(float roomBelow) {
  constexpr float kTopEdge = -theme::kTopBarHeight - 10;
  const float height = kToastHeight + roomBelow;
  return {At(8, kTopEdge, kLandscapeWidth, height).From(kTopLeft).Pivot(kTopLeft),
          At(0, kTopEdge, kPortraitWidth, height).From(kTop).Pivot(kTop)};
}

Where ToastLinePlace() {
  return {At(0, 24, kLandscapeWidth, kToastHeight).From(kBottom).Pivot(kBottom),
          At(0, 204, kPortraitWidth, kToastHeight).From(kBottom).Pivot(kBottom)};
}

// In a wide window the badge ends 58 from the top, and the message runs beneath it from 62 across
// the card. In a tall one the badge ends 92 from the left, and both texts start at 108.
// `roomAtRight` narrows the title but not the message.
Image& DressToast(Object& card, ToastNotification& toast, std::string title, float roomAtRight) {
  card.Add<Image>(kCardFace);
  toast.titleLabel =
      theme::Title(card, "Title", std::move(title), 27,
                   {Fill(68, 10, 8 + roomAtRight, 52), Fill(108, 14, 16 + roomAtRight, 56)}, Align::Left);
  // At 284 wide the card may be too narrow for a title on one line.
  toast.titleLabel->style.wrap = true;
  toast.messageLabel = theme::Paragraph(card, "Message", "", kToastTextSize,
                                        {Fill(16, 62, 12, 6), Fill(108, 54, 16, 10)}, Align::Left);
  return theme::Picture(card, "Badge", Art{"trophy"},
                        {At(37, -35, 46, 46).From(kTopLeft), At(56, 0, 72, 72).From(kLeft)});
}

void BuildToastNotification(Object& root) {
  PSDialog& dialog = theme::MakeDialog(root);
  // Not modal, so that play goes on around the card.
  dialog.isModal = false;
  dialog.OpenStartScreenAnchor = dialog.OpenEndScreenAnchor = dialog.CloseEndScreenAnchor =
      UIScreenAnchor::None;
  root.Add<StaysClear>(ToastPlace());
  DressToast(AddObject(root, "Card"), root.Add<ToastNotification>(), "Notice");
}

void BuildToastPanel(Object& root) {
  // In the units of the dialogs rather than of the screens, so that its line and a toast dialog are one size.
  Place(root, Fill());
  auto& panel = root.Add<ToastController>();

  Object& message = AddCard(root, "MessageGroup", At(0, 0, 520, 300));
  // Counts while the group blocks raycasts, which AddHiddenGroup turns off to begin with.
  message.Get<Image>()->blocksInput = true;
  panel.messageGroup = AddHiddenGroup(message);
  panel.messageHeadingText = theme::Title(message, "MessageHeading", "", 34, At(0, 102, 460, 48));
  panel.messageBodyText = theme::Paragraph(message, "MessageBody", "", 25, At(0, 12, 460, 116));
  panel.messageConfirmButton = theme::MainButton(message, "MessageConfirm", "OK", At(0, -96, 220, 60));

  // Fill() is a placeholder: the places that count are those given to StaysClear on the next line.
  Object& line = AddCard(root, "ToastGroup", Fill());
  line.Add<StaysClear>(ToastLinePlace());
  panel.toastGroup = AddHiddenGroup(line);
  panel.toastText = theme::Paragraph(line, "ToastText", "", kToastTextSize, Fill(16, 8, 16, 8));
}

}  // namespace Dervanto
