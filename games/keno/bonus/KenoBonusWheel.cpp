/*
 * Gives the wheel its prizes and odds first, and only then runs the base wheel's own start.
 */
#include "games/keno/bonus/KenoBonusWheel.h"

namespace Dervanto {

void KenoBonusWheel::Start() {
  LogInfo("Start the Keno Bonus Wheel");
  // clang-format off
  wheelValues  = {800, 2000, 400, 300, 1000, 200, 700, 3000, 600, 4000, 500};
  // Weight i belongs to value i; the sum is 830, so 4000 holds 5 parts in 830.
  wheelWeights = { 40,   20, 170, 265,   30, 110,  50,   10,  60,    5,  70};
  // clang-format on
  PrizeWheel::Start();
}

}  // namespace Dervanto
