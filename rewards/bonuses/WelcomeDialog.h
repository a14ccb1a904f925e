// The gift of a player's first visit. The start that counts the first session owes it (OweWelcomeGift), so
// the dialog only pays that debt: on COLLECT, or when the game quits with it open. A kill leaves the debt to
// the next start, which pays it once. It is never offered again.
#pragma once

#include <optional>

#include "framework/core/Owed.h"
#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

inline constexpr char kWelcomeGiftDebt[] = "welcome_gift";

// Registers the gift's kind of debt; at install time.
void RegisterWelcomeGift();
// Owes the gift in the batch that counts the first session.
void OweWelcomeGift(const Preferences::Batch& batch);
void OweWelcomeGift(const Preferences::Batch&&) = delete;

class WelcomeDialog : public DialogContent {
 public:
  Handle<Label> amountLabel;
  Handle<Label> welcomeTitle;

  // Pays once, and closes the dialog.
  virtual void OnCollect();
  // What follows the gift is up to whoever opened the dialog.
  virtual void OnClose() {}

 protected:
  void Start() override;

 private:
  void OnQuit() override { Pay(); }
  // False when it has paid already.
  bool Pay();

  std::optional<DebtId> debt_;
};

}  // namespace Dervanto
