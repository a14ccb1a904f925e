/*
 * Sets the bet per credit and the background for the chosen room, then goes to the state that
 * matches the game name. The two rooms share one remembered bet: the high-roller path saves it and
 * the low-roller path takes it back.
 */
#include "games/keno/lobby/KenoButton.h"

#include "games/keno/lobby/KenoStates.h"
#include "games/videopoker/controls/BetPerCredit.h"

namespace Dervanto {
namespace {

// One for all launch buttons: the player may come back from the high-roller room by any of them.
struct Remembered {
  // Zero means that there is no bet to give back.
  std::int64_t lastLowRollerBet = 0;
};

}  // namespace

void LaunchKenoMode(std::string_view gameName) {
  if (!PSGameStateManager::Instance()) return;
  if (gameName == "keno") {
    GoToState<KenoState>();
  } else if (gameName == "keno4x") {
    GoToState<Keno4XState>();
  } else if (gameName == "keno4card") {
    GoToState<Keno4CardState>();
  } else if (gameName == "kenoBonus") {
    GoToState<KenoBonusState>();
  } else if (gameName == "kenoPower") {
    GoToState<KenoPowerState>();
  } else {
    GoToState<Keno20CardState>();
  }
}

void KenoButton::PlayKenoHighRoller(std::string_view gameName) {
  // A bet of 100 is remembered and becomes 500; a bet of 500 or more stays, and leaves the
  // remembered one alone.
  if (const std::int64_t bet = BetPerCredit(); bet < kHighRollerBet) {
    PerGame<Remembered>().lastLowRollerBet = bet;
    StoreBetPerCredit(kHighRollerBet);
  }
  SetHighRollerBackgroundColor();
  PlayKeno(gameName);
}

void KenoButton::PlayKenoLowRoller(std::string_view gameName) {
  // Taking the bet also clears it, so a later launch keeps whatever bet the player has chosen
  // since.
  if (const std::int64_t bet = std::exchange(PerGame<Remembered>().lastLowRollerBet, 0))
    StoreBetPerCredit(bet);
  SetLowRollerBackgroundColor();
  PlayKeno(gameName);
}

void KenoButton::PlayKenoInChosenRoom(std::string_view gameName) {
  if (highRollerRoom->isOn()) {
    PlayKenoHighRoller(gameName);
  } else {
    PlayKenoLowRoller(gameName);
  }
}

}  // namespace Dervanto
