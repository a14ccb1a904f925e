/*
 * Builds two bonus pieces under a root that the caller supplies: a wheel with coloured wedges, and
 * a dialog that sums up finished free spins. Each puts its component on the root and hands it what
 * it has to show.
 */
#include "app/screens/keno/KenoBonusTemplates.h"

#include "app/screens/keno/KenoBalls.h"
#include "app/theme/Dialog.h"
#include "app/widgets/Wheel.h"
#include "games/keno/bonus/FreeSpinsCompleteDialog.h"
#include "games/keno/bonus/KenoBonusWheel.h"

namespace Dervanto {

void BuildKenoBonusWheel(Object& root) {
  Place(root, At(0, 0, kWheelDiameter, kWheelDiameter));
  auto& wheel = AddWheel<KenoBonusWheel>(root, KenoBonusWheel::kWedges, At(0, 0));
  // The list is appended in order, so a colour's place in it is its index in wedgeIndexColors.
  for (const std::uint32_t rgb : {0x2f55e8, 0xe0342f, 0x16a6b8, 0x8a4fe8, 0xf07f1f, 0x2f55e8, 0xd63f9e,
                                  0x23a84a, 0x8a4fe8, 0xe8a81c, 0x16a6b8}) {
    wheel.wedgeIndexColors.push_back(Color::Hex(rgb));
  }
}

void BuildFreeSpinsCompleteDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "FREE SPINS", {520, 440});
  theme::Icon(panel, "rays", At(0, 60, 250, 250)).color = theme::kGold.WithAlpha(0.5f);
  AddBall(panel, "White", Art{"ball_white"}, "47", At(86, 44, 68, 68));
  AddBall(panel, "Red", Art{"ball_red"}, "35", At(-86, 44, 68, 68));
  // The gold ball comes after the other two because it overlaps them: it reaches 64 from the
  // middle, while the white one begins at 86 - 34 = 52.
  AddBall(panel, "Gold", Art{"ball_gold"}, "10", At(0, 64, 128, 128));
  root.Add<FreeSpinsCompleteDialog>().TitleLabel =
      theme::Title(panel, "Summary", "ALL SPINS PLAYED!", 36, At(0, -56, 440, 56));
  theme::ClosesDialog(theme::MainButton(panel, "Close", "CONTINUE", theme::AtFoot()));
}

}  // namespace Dervanto
