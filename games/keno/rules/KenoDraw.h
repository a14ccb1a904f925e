// The draw of one round: distinct, uniform numbers from the shared Mersenne Twister.
#pragma once

#include "games/keno/rules/KenoRules.h"

namespace Dervanto {

class KenoDraw {
 public:
  // Puts every number back.
  void Reset() { hitNumbers.reset(); }
  // A number from 1 to 80 that has not come up since the last reset.
  int GetKenoNumberHit();

 private:
  KenoNumberSet hitNumbers;
};

}  // namespace Dervanto
