#include "app/screens/Hud.h"

#include "app/theme/Dialog.h"
#include "framework/ui/Hud.h"
#include "games/videopoker/controls/VideoPokerCashDisplay.h"

namespace Dervanto {
namespace {

VideoPokerCashDisplay& AddCashReadout(Object& bar) {
  const Box face{.top = Color::Hex(0x07031a), .radius = 22, .border = theme::kOutline, .borderWidth = 1.5f};
  Object& pill = theme::Picture(bar, "Cash", face, At(-254, 0, 216, 44).From(kRight)).object();
  auto& cash = pill.Add<VideoPokerCashDisplay>();
  cash.ResourceName = "coin";
  cash.labelPrefix = "$";
  cash.DooberAnchor = theme::Icon(pill, "coin", At(12, 0, 48, 48).From(kLeft)).object();
  cash.TextLabel = theme::Text(pill, "CashLabel", "", 28, Fill(42, 2, 16, 2), Align::Right);
  return cash;
}

}  // namespace

HudParts AddHud(const Scene& scene, std::string name, std::string title) {
  Object& root = AddObject(scene.huds, std::move(name));
  root.Add<Stage>();
  root.SetActive(false);
  Object& bar = theme::TopBar(root);
  root.Add<PSHud>().ResourceDisplays.push_back(AddCashReadout(bar));
  root.Add<HUD>();

  Label& heading = theme::Title(bar, "ScreenTitle", std::move(title), 28,
                                {At(0, 0, 500, 44), At(234, 0, 204, 44).From(kLeft)});
  Button& buy =
      theme::TextButton(bar, "BuyCoins", "BUY", At(-103, 1, 68, 46).From(kRight), theme::Hue::Green);
  theme::OpensDialog(buy, "StoreDialog", "main_menu");
  theme::OpensDialog(theme::IconButton(bar, "Settings", "gear", At(-36, 0).From(kRight)), "SettingsDialog",
                     "main_menu");
  return {root, bar, heading, buy};
}

}  // namespace Dervanto
