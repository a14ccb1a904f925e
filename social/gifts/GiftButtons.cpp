/*
 * Routes a click by the player's state: no login leads to the prompt, waiting gifts to the
 * receiving dialog, and otherwise to the sending one. The badge takes its number from GiftManager
 * and is recounted when the button starts, is enabled, or sees the receiving dialog close.
 */
#include "social/gifts/GiftButtons.h"

#include "framework/ui/PSUIManager.h"
#include "social/friends/FacebookButtons.h"
#include "social/gifts/GiftManager.h"
#include "social/gifts/ReceiveGiftsDialog.h"
#include "social/gifts/SendDialogs.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {
namespace {

void OpenLoginPrompt(const char* placement) {
  LogInfo("Open the Facebook Login Prompt");
  OpenCustomDialog<FacebookLoginDialog>(placement);
}

// Gives the receiving dialog, if that is the one opened.
ReceiveGiftsDialog* OpenGifts(const char* placement) {
  if (GiftManager::HasGifts()) return OpenCustomDialog<ReceiveGiftsDialog>(placement);
  OpenCustomDialog<SendGiftsDialog>(placement);
  return nullptr;
}

}  // namespace

void GiftsButton::InitAllBadges() {
  for (GiftsButton* button : Root().GetAllInChildren<GiftsButton>()) button->InitBadge();
}

void GiftsButton::InitBadge() {
  const int waiting = GiftManager::GetGiftCount();
  // A positive count needs the label as well, and without one the badge stays as it is. A count of
  // 0 needs only the badge, to hide it.
  if (!badge || (waiting > 0 && !count)) return;
  if (waiting > 0) count->SetText(std::to_string(waiting));
  badge->object().SetActive(waiting > 0);
}

void GiftsButton::OnClick() {
  LogInfo("Click facebook button");
  if (!FacebookManager::IsLoggedIn()) return OpenLoginPrompt("lobby");
  LogInfo("We have a token so show the gifts screen");
  if (ReceiveGiftsDialog* gifts = OpenGifts("lobby")) {
    // Gifts may have been collected in the meantime, so the badge is counted again on closing.
    gifts->SetCloseDelegate(Guard([this] { onCollectAllClose(); }));
  }
}

void GiftsLoginSuccessButton::OnClick() {
  LogInfo("Click GiftsLoginSuccessButton");
  // Stricter than GiftsButton, since the network's client must be logged in too.
  if (!FacebookManager::IsLoggedIn() || !FacebookManager::IsClientLoggedIn()) {
    return OpenLoginPrompt("gifts_dialog");
  }
  LogInfo("Wr have a token so show the gifts screen");
  OpenGifts("gifts_dialog");
}

}  // namespace Dervanto
