/*
 * Builds the advisor's panel and hands its parts to a PokerTrainerView, which shows the advised
 * cards and hold marks; the panel stays hidden until something activates it.
 */
#include "app/screens/poker/AdvisorPanel.h"

#include "app/screens/poker/CardArt.h"
#include "app/screens/poker/CardWidgets.h"
#include "app/theme/Theme.h"

namespace Dervanto {

VideoPoker::PokerTrainerView& AddAdvisorPanel(Object& screen) {
  Object& panel = theme::Panel(screen, "Advisor", {At(0, -218, 660, 280).From(kTop), At(0, 130, 660, 280)});
  // Presses on the panel stop here and do not reach the pay table beneath.
  panel.Get<Image>()->blocksInput = true;
  auto& view = panel.Add<VideoPoker::PokerTrainerView>();

  view.summaryLabel = theme::Title(panel, "AdviceSummary", "", 26, At(-20, 110, 570, 40));
  for (int i = 0; i < kHandSize; ++i) {
    // The place keeps the full card size and is zoomed as a whole, so that the card and its mark
    // shrink together. A card comes out about 103 wide at a pitch of 120, which leaves gaps of
    // about 17.
    const Placement where = At(120 * static_cast<float>(i - 2), 8, kCardSize.x, kCardSize.y).Zoomed(0.68f);
    Object& place = AddObject(panel, fmt::format("AdviceCard{}", i), where);
    view.tablePiles[i] = AddCardView(place, Fill());
    view.holdLabels[i] = AddCardMark(place, fmt::format("AdviceHold{}", i), "HOLD");
  }
  theme::Caption(panel, "Schedule", "The advice is for the advisor's own Jacks or Better schedule:", 20,
                 At(0, -94, 620, 26));
  theme::Caption(panel, "Pays",
                 "1, 2, 3, 4, 6, 9, 20, 40 and 250 a coin, and 4000 for a royal at five coins.", 18,
                 At(0, -118, 620, 24));

  Button& close = theme::CornerButton(panel).OnPress(view, &VideoPoker::PokerTrainerView::CloseTrainer);
  close.sound = "click";
  panel.SetActive(false);
  return view;
}

}  // namespace Dervanto
