#include "framework/core/WhenSaved.h"

#include <memory>

#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

// It looks once a frame. An interval of 0 would not repeat, and any that is shorter than a frame will do.
constexpr double kEveryFrame = 0.001;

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
