#include "framework/core/WhenSaved.h"

#include <memory>

#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

// A repeating call needs an interval above 0, or it runs once; this one falls due in every frame.
constexpr double kEveryFrame = 1e-9;

}  // namespace

void WhenSaved(Component& owner, std::function<void()> then) {
  if (Prefs().IsSaved()) return then();
  auto waiting = std::make_shared<Timer>();
  *waiting = owner.InvokeRepeating(0, kEveryFrame, [waiting, then = std::move(then)] {
    if (!Prefs().IsSaved()) return;
    waiting->Cancel();
    then();
  });
}

}  // namespace Dervanto
