#include "app/features/Keno.h"

#include "app/screens/keno/KenoBonusTemplates.h"
#include "app/screens/keno/KenoScreen.h"

namespace Dervanto {

void InstallKeno(const Scene& scene) {
  for (const KenoMode& mode : KenoModes()) AddKenoScreen(scene, mode);
  RegisterTemplate("KenoBonusWheel", BuildKenoBonusWheel);
  RegisterTemplate("FreeSpinsCompleteDialog", BuildFreeSpinsCompleteDialog);
}

}  // namespace Dervanto
