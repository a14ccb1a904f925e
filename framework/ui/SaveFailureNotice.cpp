/*
 * Keeps the notice in step with the store's failure state. Each change of that state runs Show,
 * which raises or hides the notice and starts its timers and press count afresh. While the failure
 * lasts, Update retries on a timer and TryAgain on a press, both through Retry.
 */
#include "framework/ui/SaveFailureNotice.h"

#include <fmt/format.h>

#include "framework/ui/OptionalFields.h"
#include "framework/ui/Toasts.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

namespace {

const char* Remedy(SaveProblem problem) {
  return problem == SaveProblem::NoSpace        ? "Free some space on the disk"
         : problem == SaveProblem::NoPermission ? "Let the game write to its data folder"
                                                : "See that its data folder can be written";
}

}  // namespace

std::string SaveFailureNotice::Explain() {
  const auto problem = Prefs().Failure();
  if (!problem) return "";
  return fmt::format(
      "Your game could not be saved: {}. Play is stopped until it can be, and nothing is lost while the game "
      "stays open. {}, then press TRY AGAIN.",
      engine::Describe(*problem), Remedy(*problem));
}

std::string SaveFailureNotice::StillNotSaved(int presses) {
  const auto problem = Prefs().Failure();
  if (!problem) return "";
  const std::string tries = presses > 1 ? fmt::format(" after {} tries", presses) : "";
  return fmt::format("Still not saved{}: {}. {}, then press TRY AGAIN.", tries, engine::Describe(*problem),
                     Remedy(*problem));
}

void SaveFailureNotice::OnCreate() {
  Prefs().failureChanged.Listen(*this, [this] { Show(Prefs().Failure().has_value()); });
  if (retryButton) retryButton->OnPress(*this, &SaveFailureNotice::TryAgain);
  // A failure from before this component listened sends it no event, so the present state is read
  // once as well.
  Show(Prefs().Failure().has_value());
}

void SaveFailureNotice::Show(bool failing) {
  if (notice) {
    if (failing) notice->SetAsLastSibling();
    notice->SetActive(failing);
  }
  // An answer or a count left from an earlier failure must not carry over into this one.
  answerEnds_.reset();
  failedPresses_ = 0;
  if (failing) {
    ShowText(reasonLabel, Explain());
    nextRetry_ = RealTime() + retrySeconds;
  } else if (std::exchange(shown_, false)) {
    // Only a failure that was shown earns the toast, so the first Show of a healthy start stays
    // silent.
    ToastController::ShowToast("Your game is saved again");
  }
  shown_ = failing;
}

void SaveFailureNotice::Update() {
  if (!Prefs().Failure()) return;
  // When the answer's time is up the plain explanation returns, and the next press counts from one
  // again.
  if (answerEnds_ && RealTime() >= *answerEnds_) {
    answerEnds_.reset();
    failedPresses_ = 0;
    ShowText(reasonLabel, Explain());
  }
  if (RealTime() >= nextRetry_) Retry();
}

bool SaveFailureNotice::Retry() {
  // Set before the flush, so a press also puts off the next timed retry by the full interval.
  nextRetry_ = RealTime() + retrySeconds;
  if (Prefs().Flush()) return true;
  // A timed retry leaves a press's answer standing; otherwise the text is renewed, as the reason
  // may have changed.
  if (!answerEnds_) ShowText(reasonLabel, Explain());
  return false;
}

void SaveFailureNotice::TryAgain() {
  if (Retry()) return;
  // A press that changed nothing would look as though the button were dead.
  ShowText(reasonLabel, StillNotSaved(++failedPresses_));
  answerEnds_ = RealTime() + answerSeconds;
}

}  // namespace Dervanto
