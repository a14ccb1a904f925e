// Plays a clip of the Animator on its object again and again, to draw the eye to a control.
#pragma once

#include <functional>
#include <string>

#include "framework/core/Dervanto.h"

namespace Dervanto {

class AnimationHandler : public Component {
 public:
  bool playOnStart = false;
  std::string variableName = "doPlay";  // The flag that starts the clip.
  float startDelay = 0;
  float loopDelay = 5;
  std::function<void()> onAnimationBegan;
  std::function<void()> onAnimationEnded;

  virtual void BeginLoop();
  virtual void CeaseLoop() { loop_.Cancel(); }
  bool IsPlaying() const { return loop_.IsPending(); }

  virtual void BeginAnimation() { SetBool(variableName, true); }
  virtual void CeaseAnimation() { SetBool(variableName, false); }
  // Does nothing without an Animator.
  virtual void SetBool(const std::string& name, bool value);

  // For the clip to call. The first clears the flag, so that one trigger plays the clip once.
  virtual void OnAnimationBegan();
  virtual void OnAnimationEnded();

 protected:
  void Start() override;

 private:
  Timer loop_;
};

}  // namespace Dervanto
