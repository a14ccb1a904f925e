// A mail badge, and a demonstration source for it. The game has no real mail.
#pragma once

#include "framework/core/Event.h"
#include "framework/ui/AnimationHandler.h"
#include "platform/ui/Graphics.h"

namespace Dervanto::Roulette {

// Announces a made-up count, once, five seconds after its first frame.
class MailManager : public Component {
 public:
  using OnMailAvailableDelegate = void(int count);

  static Event<OnMailAvailableDelegate>& onMailAvailable();
  virtual void Example();

 protected:
  void Start() override;
};

class MailButton : public Component {
 public:
  // Any of these may be none.
  Handle<AnimationHandler> animationHandler;
  Handle<CanvasGroup> countGroup;
  Handle<Label> countText;

  virtual void OnMailAvailable(int count);
  virtual void OnClick();

 protected:
  void OnEnable() override { MailManager::onMailAvailable().Subscribe(*this, &MailButton::OnMailAvailable); }
  void OnDisable() override {
    MailManager::onMailAvailable().Unsubscribe(*this, &MailButton::OnMailAvailable);
  }
};

}  // namespace Dervanto::Roulette
