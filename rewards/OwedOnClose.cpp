#include "rewards/OwedOnClose.h"

namespace Dervanto {
namespace {

class Debt : public Component {
 public:
  explicit Debt(Callback pay) : pay_(std::move(pay)) {}

  void Settle() {
    if (const Callback pay = std::exchange(pay_, {})) pay();
  }

 private:
  void OnQuit() override { Settle(); }

  Callback pay_;
};

}  // namespace

void PayOnCloseOrQuit(PSDialog& dialog, Callback pay) {
  dialog.SetCloseDelegate([debt = Handle(&dialog.object().Add<Debt>(std::move(pay)))] { debt->Settle(); });
}

}  // namespace Dervanto
