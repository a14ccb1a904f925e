#include "app/features/Keno.h"

#include "app/screens/keno/KenoBonusTemplates.h"
#include "app/screens/keno/KenoScreen.h"
#include "framework/core/PSGameState.h"
#include "games/keno/lobby/KenoButton.h"
#include "games/keno/rules/KenoWaitingRound.h"

namespace Dervanto {

namespace {

// A round that an earlier run charged and did not pay is finished at its own table, so the game starts there.
bool OpenWaitingRound() {
  const std::optional<KenoWaitingRound> round = kKenoWaitingRound.Find();
  if (!round) return false;
  LaunchKenoMode(round->mode);
  return true;
}

}  // namespace

void InstallKeno(const Scene& scene) {
  for (const KenoMode& mode : KenoModes()) {
    AddKenoScreen(scene, mode);
    RegisterKenoWaitingRoundMode({mode.gameName, mode.cards, mode.extra == KenoMode::Extra::BonusRounds});
  }
  RegisterWaitingRoundOpener(OpenWaitingRound);
  RegisterTemplate("KenoBonusWheel", BuildKenoBonusWheel);
  RegisterTemplate("FreeSpinsCompleteDialog", BuildFreeSpinsCompleteDialog);
}

}  // namespace Dervanto
