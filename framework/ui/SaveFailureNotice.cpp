#include "framework/ui/SaveFailureNotice.h"

#include <fmt/format.h>

#include "framework/ui/OptionalFields.h"
#include "framework/ui/Toasts.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

std::string SaveFailureNotice::Explain() {
  const auto problem = Prefs().Failure();
  if (!problem) return "";
  const char* remedy = *problem == SaveProblem::NoSpace        ? "Free some space on the disk"
                       : *problem == SaveProblem::NoPermission ? "Let the game write to its data folder"
                                                               : "See that its data folder can be written";
  return fmt::format(
      "Your game could not be saved: {}. Play is stopped until it can be, and nothing is lost while the game "
      "stays open. {}, then press TRY AGAIN.",
      engine::Describe(*problem), remedy);
}

void SaveFailureNotice::OnCreate() {
  Prefs().failureChanged.Listen(*this, [this] { Show(Prefs().Failure().has_value()); });
  if (retryButton) retryButton->OnPress(*this, &SaveFailureNotice::Retry);
  Show(Prefs().Failure().has_value());
}

void SaveFailureNotice::Show(bool failing) {
  if (notice) {
    if (failing) notice->SetAsLastSibling();
    notice->SetActive(failing);
  }
  if (failing) {
    ShowText(reasonLabel, Explain());
    nextRetry_ = RealTime() + retrySeconds;
  } else if (std::exchange(shown_, false)) {
    ToastController::ShowToast("Your game is saved again");
  }
  shown_ = failing;
}

void SaveFailureNotice::Update() {
  if (!Prefs().Failure() || RealTime() < nextRetry_) return;
  Retry();
}

void SaveFailureNotice::Retry() {
  nextRetry_ = RealTime() + retrySeconds;
  if (!Prefs().Flush()) ShowText(reasonLabel, Explain());
}

}  // namespace Dervanto
