/*
 * Picks one random tip on each enable and steps the text through its dots on a timer.
 */
#include "framework/core/PSLoadingUI.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"

namespace Dervanto {

void PSLoadingUI::OnEnable() {
  if (loadingTip && !tips.empty()) loadingTip->SetText(tips[RandomInt(0, static_cast<int>(tips.size()))]);
}

void PSLoadingUI::Update() {
  constexpr int kMostDots = 3;
  flashMessageTimer_ -= DeltaTime();
  if (flashMessageTimer_ > 0) return;
  // Runs 1, 2, 3, 0: three dots, then the bare word.
  count_ = count_ == kMostDots ? 0 : count_ + 1;
  loadingText->SetText(count_ == 0 ? "Loading" : loadingText->text() + ".");
  flashMessageTimer_ = incrementTime;
}

}  // namespace Dervanto
