/*
 * Attaches the payment to the dialog's object as a component, so that the close delegate and the
 * quit both end in the one Settle.
 */
#include "rewards/OwedOnClose.h"

namespace Dervanto {
namespace {

class Debt : public Component {
 public:
  explicit Debt(Callback pay) : pay_(std::move(pay)) {}

  void Settle() {
    // Emptied before the call, so a second Settle, even one from inside the payment, finds nothing
    // to run.
    if (const Callback pay = std::exchange(pay_, {})) pay();
  }

 private:
  void OnQuit() override { Settle(); }

  Callback pay_;
};

}  // namespace

void PayOnCloseOrQuitUnlessKilled(PSDialog& dialog, Callback pay) {
  dialog.SetCloseDelegate([debt = Handle(&dialog.object().Add<Debt>(std::move(pay)))] { debt->Settle(); });
}

DebtId OweAndPayOnClose(const Preferences::Batch& batch, PSDialog& dialog, std::string_view debtKind,
                        std::int64_t coins, Callback paid) {
  const DebtId id = OweCoins(batch, debtKind, coins);
  PayOnCloseOrQuitUnlessKilled(dialog, [id, paid = std::move(paid)] {
    if (PayDebt(id) && paid) paid();
  });
  return id;
}

}  // namespace Dervanto
