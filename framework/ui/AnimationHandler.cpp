/*
 * A repeating timer raises a flag on the Animator, and the clip's call to OnAnimationBegan lowers
 * it again.
 */
#include "framework/ui/AnimationHandler.h"

#include "platform/engine/Animator.h"

namespace Dervanto {

void AnimationHandler::Start() {
  if (playOnStart) BeginLoop();
}

void AnimationHandler::BeginLoop() {
  // Calling this while the loop runs starts it over, with the wait of startDelay again.
  CeaseLoop();
  loop_ = InvokeRepeating(startDelay, loopDelay, [this] { BeginAnimation(); });
}

void AnimationHandler::SetBool(const std::string& name, bool value) {
  if (auto* animator = object().Get<Animator>()) animator->SetBool(name, value);
}

void AnimationHandler::OnAnimationBegan() {
  if (onAnimationBegan) onAnimationBegan();
  CeaseAnimation();
}

void AnimationHandler::OnAnimationEnded() {
  if (onAnimationEnded) onAnimationEnded();
}

}  // namespace Dervanto
