/*
 * Raises a mail count through a per-game event, and shows it on a badge until the badge is
 * clicked.
 */
#include "social/gifts/Mail.h"

#include "framework/ui/OptionalFields.h"
#include "platform/engine/Random.h"

namespace Dervanto::Roulette {

Event<MailManager::OnMailAvailableDelegate>& MailManager::onMailAvailable() {
  // PerGame is asked by type, so a type of its own keeps this event apart from others with the
  // same signature.
  struct MailEvent : Event<OnMailAvailableDelegate> {};
  return PerGame<MailEvent>();
}

void MailManager::Start() {
  Invoke(5, [this] { Example(); });
}

void MailManager::Example() { onMailAvailable().Raise(RandomInt(1, 100)); }

void MailButton::OnMailAvailable(int count) {
  if (animationHandler) animationHandler->BeginLoop();
  if (countGroup) countGroup->alpha = 1;
  ShowText(countText, std::to_string(count));
}

void MailButton::OnClick() {
  if (animationHandler) animationHandler->CeaseLoop();
  // Hides the count by alpha alone; the next announcement shows it again.
  if (countGroup) countGroup->alpha = 0;
}

}  // namespace Dervanto::Roulette
