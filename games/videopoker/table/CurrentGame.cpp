/*
 * Hands out a reference to one string held per game, so what one caller assigns is what the next
 * one reads.
 */
#include "games/videopoker/table/CurrentGame.h"

#include "framework/core/AppSpecificConstants.h"
#include "platform/engine/PerGame.h"

namespace Dervanto {

std::string& currentVideoPokerGame() {
  struct Choice {
    std::string name{DefaultAppSpecificConstants::DefaultVideoPokerGame};
  };
  return engine::PerGame<Choice>().name;
}

}  // namespace Dervanto
