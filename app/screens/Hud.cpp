/*
 * Builds the top bar that screens share, with title, cash read-out, buy button and settings
 * button. AddHud makes an inactive root under the scene's HUDs and enters the read-out in PSHud's
 * list of displays. The kind of HUD picks the display component and the placement passed to both
 * dialogs.
 */
#include "app/screens/Hud.h"

#include "app/theme/Dialog.h"
#include "framework/ui/Hud.h"
#include "games/keno/controls/KenoCashDisplay.h"
#include "games/videopoker/controls/VideoPokerCashDisplay.h"

namespace Dervanto {
namespace {

// The two components keep their label in different fields, so it is set here, before only their
// common base is returned.
PSHudResourceDisplay& AddCashDisplay(Object& pill, Label& label, HudKind kind) {
  if (kind == HudKind::Keno) {
    auto& cash = pill.Add<KenoCashDisplay>();
    cash.AmountLabel = label;
    return cash;
  }
  auto& cash = pill.Add<VideoPokerCashDisplay>();
  if (kind == HudKind::Menu) cash.labelPrefix = "$";
  cash.TextLabel = label;
  return cash;
}

PSHudResourceDisplay& AddCashReadout(Object& bar, HudKind kind) {
  const Box face{.top = Color::Hex(0x07031a), .radius = 22, .border = theme::kOutline, .borderWidth = 1.5f};
  Object& pill = theme::Picture(bar, "Cash", face, At(-254, 0, 216, 44).From(kRight)).object();
  // The coin is 48 wide and centred 12 from the left edge, so it reaches to 36; the text begins at
  // 42 to clear it.
  Label& label = theme::Text(pill, "CashLabel", "", 28, Fill(42, 2, 16, 2), Align::Right);
  PSHudResourceDisplay& cash = AddCashDisplay(pill, label, kind);
  cash.ResourceName = "coin";
  cash.DooberAnchor = theme::Icon(pill, "coin", At(12, 0, 48, 48).From(kLeft)).object();
  return cash;
}

}  // namespace

HudParts AddHud(const Scene& scene, std::string name, std::string title, HudKind kind) {
  Object& root = AddObject(scene.huds, std::move(name));
  root.Add<Stage>();
  root.SetActive(false);
  Object& bar = theme::TopBar(root);
  root.Add<PSHud>().ResourceDisplays.push_back(AddCashReadout(bar, kind));
  root.Add<HUD>();

  // In portrait the right inset of 388 clears the cash read-out, whose left edge lies 254 + 108 =
  // 362 from the right.
  Label& heading =
      theme::Title(bar, "ScreenTitle", std::move(title), 28, {At(0, 0, 500, 44), Fill(136, 7, 388, 9)});
  const char* placement = kind == HudKind::Menu ? "main_menu" : "game_screen";
  Button& buy =
      theme::TextButton(bar, "BuyCoins", "BUY", At(-103, 1, 68, 46).From(kRight), theme::Hue::Green);
  theme::OpensDialog(buy, "PurchaseDialog", placement);
  theme::OpensDialog(theme::IconButton(bar, "Settings", "gear", At(-36, 0).From(kRight)), "SettingsDialog",
                     placement);
  return {root, bar, heading, buy};
}

}  // namespace Dervanto
