// Placements that grow with their parent. A screen is drawn for 1280x720 and 720x1280; on other window shapes
// the stage is larger in one direction, and these share that room out instead of leaving it empty.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

// Makes a fixed placement, drawn for a parent of that width, keep its share of any width.
constexpr Placement Across(Placement fixed, float parentWidth) {
  fixed.anchorMin.x += (fixed.position.x - fixed.pivot.x * fixed.size.x) / parentWidth;
  fixed.anchorMax.x = fixed.anchorMin.x + fixed.size.x / parentWidth;
  fixed.position.x = fixed.size.x = 0;
  return fixed;
}

// The same for the child of something as wide as the screen.
constexpr Where AcrossScreen(const Placement& landscape, const Placement& portrait) {
  return {Across(landscape, 1280), Across(portrait, 720)};
}

}  // namespace Dervanto
