#include "framework/core/WhenSaved.h"

#include <memory>

#include "platform/engine/Preferences.h"

namespace Dervanto {

void WhenSaved(Component& owner, std::function<void()> then) {
  if (Prefs().IsSaved()) return then();
  auto waiting = std::make_shared<Timer>();
  *waiting = owner.InvokeRepeating(0, 0, [waiting, then = std::move(then)] {
    if (!Prefs().IsSaved()) return;
    waiting->Cancel();
    then();
  });
}

}  // namespace Dervanto
