#include "rewards/store/OutOfCoinsDialog.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/PSPlayer.h"

namespace Dervanto {

void OutOfCoinsDialog::Start() {
  LogInfo("Start OutOfCoinsDialog");
  if (OwnDialog()) Ventrik::LogOutOfCoinsDialogShow(static_cast<int>(PSPlayer::Instance().GetLevel()), {});
}

}  // namespace Dervanto
