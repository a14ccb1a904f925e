#include "framework/core/WhenSaved.h"

#include <memory>

#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

// It looks once a frame. An interval of 0 would not repeat, and any that is shorter than a frame will do.
constexpr double kEveryFrame = 0.001;

// Whether nothing waits to be stored. A write that was left for a later flush, such as a setter's outside any
// batch, is flushed here rather than waited for, since nothing else may flush for a long time. While the
// store fails, its retries are what store it.
bool Stored() {
  if (!Prefs().IsSaved() && !Prefs().Failure()) Prefs().Flush();
  return Prefs().IsSaved();
}

}  // namespace

void WhenSaved(Component& owner, std::function<void()> then) {
  if (Stored()) return then();
  auto waiting = std::make_shared<Timer>();
  *waiting = owner.InvokeRepeating(0, kEveryFrame, [waiting, then = std::move(then)] {
    if (!Stored()) return;
    waiting->Cancel();
    then();
  });
}

}  // namespace Dervanto
