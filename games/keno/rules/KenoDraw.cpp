/*
 * Draws one number at a time, trying again while the number is already out, so the numbers left
 * stay equally likely.
 */
#include "games/keno/rules/KenoDraw.h"

#include <stdexcept>

#include "framework/core/RNGManager.h"

namespace Dervanto {

int KenoDraw::GetKenoNumberHit() {
  // With all eighty out, the loop below would never end.
  if (hitNumbers.all()) throw std::logic_error("Every keno number is out; reset the draw between rounds");
  int number = 0;
  do {
    number = RNGManager::getRandomRange(pRNGs::RngMersenneTwister, 1, kKenoNumbers + 1);
  } while (hitNumbers.test(number - 1));
  hitNumbers.set(number - 1);
  return number;
}

}  // namespace Dervanto
