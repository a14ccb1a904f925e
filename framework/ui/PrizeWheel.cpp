/*
 * Builds the wheel, dresses its wedges and draws a winner by weight.
 */
#include "framework/ui/PrizeWheel.h"

#include <numeric>

#include "platform/engine/Random.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

void PrizeWheel::Start() {
  StartRoutine(BuildWheel());
  if (flipper) flipper->setWheelInfo(*this);
}

void PrizeWheel::ApplyTreatmentToWedgeAtIndex(Object* wedge, int index) {
  if (!wedge) return;
  auto* image = wedge->Get<Image>();
  // A wedge beyond the listed colours keeps the template's tint, but every wedge needs a value.
  if (image && index < std::ssize(wedgeIndexColors)) image->color = wedgeIndexColors[index];
  if (auto* label = wedge->GetInChildren<Label>()) label->SetText(std::to_string(wheelValues.at(index)));
}

int PrizeWheel::DrawWeightedWedge(std::span<const int> weights) const {
  int draw = RandomInt(0, std::accumulate(weights.begin(), weights.end(), 0));
  for (int index = 0; index < std::ssize(weights); ++index) {
    // With weights 1, 3 and 1, a draw of 2 falls to 1, then to -2, so wedge 1 wins. A weight of 0
    // can't win.
    draw -= weights[index];
    if (draw >= 0) continue;
    LogInfo("random wedge value {}", wheelValues.at(index));
    return index;
  }
  return 0;
}

}  // namespace Dervanto
