#include "rewards/store/PurchaseManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Plugins/Ventrik/Core/Device.h"
#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/Cash.h"
#include "framework/core/Coins.h"
#include "framework/core/GameSoundControl.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/PrefsX.h"
#include "framework/core/Single.h"
#include "framework/core/StoredList.h"
#include "framework/core/WhenSaved.h"
#include "framework/ui/PSUIManager.h"
#include "framework/ui/Toasts.h"
#include "platform/engine/Text.h"
#include "rewards/progress/VIPController.h"

namespace Dervanto {
namespace {

struct PurchaseState {
  bool recentPurchase = false;
  std::string lastPlacement = "Initialization";
  Event<PurchaseManager::PurchaseCompleteHandler> onPurchaseComplete;
  // Each purchase delivered in this run, so that one delivered again is told from one of an earlier run.
  std::set<std::string, std::less<>> deliveredThisRun;
};

PurchaseState& State() { return PerGame<PurchaseState>(); }

// The transactions credited most recently, oldest first. A shop delivers again only a purchase that the game
// has not confirmed, and the game confirms one as soon as its credit is stored, so only the last few can come
// again; the bound keeps the record small.
constexpr char kCreditedKey[] = "credited_purchases";
constexpr std::size_t kCreditedKept = 50;

std::vector<std::string> CreditedTransactions(const PaidPurchase& delivered) {
  constexpr StoredList credited(kCreditedKey);
  // A damaged record could have held any purchase that the shop delivers again, since one whose credit was
  // stored stays unconfirmed until the game has told the shop: those count as credited, so that damage never
  // pays one twice. A purchase delivered for the first time was never credited, and is. So is whatever the
  // shop sells from now on. The damaged text is kept aside.
  if (credited.IsDamaged()) {
    const auto* shop = Service<services::Purchasing>();
    std::vector<std::string> couldHold = shop ? shop->Unconfirmed() : std::vector<std::string>();
    if (!delivered.redelivered) std::erase(couldHold, delivered.transactionId);
    credited.Mend(couldHold);
    LogError(
        "The record of credited purchases can't be read; the purchases delivered again count as credited");
  }
  return credited.All();
}

// In the batch that stores the purchase's coins.
void RememberCredited(const Preferences::Batch&, std::vector<std::string> ids,
                      const std::string& transactionId) {
  ids.push_back(transactionId);
  if (ids.size() > kCreditedKept) ids.erase(ids.begin(), ids.end() - kCreditedKept);
  PrefsX::SetStringArray(kCreditedKey, ids);
}
void RememberCredited(const Preferences::Batch&&, std::vector<std::string>, const std::string&) = delete;

void ConfirmToShop(const std::string& transactionId) {
  if (auto* shop = Service<services::Purchasing>()) shop->Confirm(transactionId);
}

PSDialog* OpenAtLastPlacement(const Template& dialog) {
  return dialog ? OpenDialog(dialog, State().lastPlacement) : nullptr;
}

}  // namespace

PurchaseManager* PurchaseManager::instance() { return Single<PurchaseManager>::Get(); }
std::string& PurchaseManager::lastPlacement() { return State().lastPlacement; }
Event<PurchaseManager::PurchaseCompleteHandler>& PurchaseManager::OnPurchaseComplete() {
  return State().onPurchaseComplete;
}
bool PurchaseManager::hasPurchase() { return std::exchange(State().recentPurchase, false); }

float PurchaseManager::GetPriceForProduct(std::string_view productId) {
  const auto product = FindCatalogProduct(productId);
  return product ? static_cast<float>(product->googlePrice) : 0;
}

void PurchaseManager::Start() {
  Single<PurchaseManager>::Register(*this);
  // What the shop delivered while saving failed is confirmed once its credit is stored; asking again also
  // brings whatever was delivered meanwhile and not credited.
  Prefs().failureChanged.Listen(*this, [] {
    auto* shop = Service<services::Purchasing>();
    if (shop && !Prefs().Failure()) shop->DeliverUnconfirmed();
  });
}

void PurchaseManager::PurchaseComplete(const PaidPurchase& purchase) {
  const StoreProduct& product = purchase.product;
  const std::string& transaction = purchase.transactionId;
  const bool earlierRun = purchase.redelivered && !State().deliveredThisRun.contains(transaction);
  State().deliveredThisRun.insert(transaction);
  std::vector<std::string> credited = CreditedTransactions(purchase);
  if (std::ranges::count(credited, transaction)) {
    LogInfo("Purchase {} of {} is credited already", transaction, product.id);
    // The shop hears of it again only once the credit is stored, which a failing store may still delay.
    return WhenSaved(*this, [transaction] { ConfirmToShop(transaction); });
  }

  const double quantity = product.payout.quantity;
  LogInfo("ProcessPurchase: PASS. Product: '{}'", product.id);
  LogInfo("Payout Quantity: {}", quantity);
  if (!IsSoundQuantity(quantity) || !PrefsX::FitsStringArray(transaction)) {
    // Left unconfirmed, so that the shop delivers it again to a game whose catalogue has been mended.
    LogError("The purchase of {} is not credited: mend its quantity in the catalogue, or the shop's id {}",
             product.id, Loggable(transaction));
    if (!earlierRun) OpenAtLastPlacement(purchaseFailureDialog);
    return;
  }

  // Before the coins, because the credits display asks while it hears of them.
  State().recentPurchase = true;
  const std::int64_t extra = VIPController::GetExtraChipsForPurchase(static_cast<std::int64_t>(quantity));
  const std::int64_t coins = std::llrint(quantity) + extra;  // A tie goes to the even neighbour.
  {
    // One commit: a player who has paid is never stored as one who has not, nor credited twice.
    const Preferences::Batch batch(Prefs());
    AddCoins(batch, coins);
    RememberCredited(batch, std::move(credited), transaction);
    PSPlayer& player = PSPlayer::Instance();
    player.AddPurchase(product.id);
    LogInfo("update purchase stats");
    player.UpdatePurchaseStats(static_cast<float>(product.localizedPrice));
  }

  // Nothing is said, and the shop is not told, until the credit is stored. Should the game end first, the
  // shop delivers the purchase again at the next start.
  WhenSaved(*this, [this, purchase, coins, earlierRun] {
    ConfirmToShop(purchase.transactionId);
    const StoreProduct& product = purchase.product;
    Ventrik::LogIapPurchase(product.id, product.isoCurrencyCode, product.localizedPrice, lastPlacement(),
                            "DefaultGame", PSPlayer::Instance().GetUserID(), "Organic");
    OnPurchaseComplete().Raise();
    if (earlierRun) {
      // The player left before seeing it; a dialog now would thank them for a purchase they are not making.
      return ToastController::ShowToast(fmt::format("Credited: Coin purchase {}", FormatDollars(coins)));
    }
    LogInfo("open purchase complete dialog");
    const PSDialog* dialog = OpenAtLastPlacement(purchaseSuccessDialog);
    auto* content = dialog ? dialog->object().Get<PurchaseCompleteDialog>() : nullptr;
    if (content) content->SetProduct(product);
  });
}

void PurchaseManager::OnPurchaseFailed(const StoreProduct* product, PurchaseFailure reason) {
  if (product) {
    LogInfo("OnPurchaseFailed: FAIL. Product: '{}Reason {}'", product->id, NameOf(reason));
  } else {
    LogInfo("OnPurchaseFailed: {}", NameOf(reason));
  }
  OpenAtLastPlacement(purchaseFailureDialog);
}

void PurchaseManager::RestorePurchases() {
#ifdef __APPLE__
  LogInfo("RestorePurchases started ...");
#else
  LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = {}", Kelmar::PlatformName());
#endif
}

void PurchaseCompleteDialog::Start() { GameSoundControl::PlayPurchaseComplete(); }

}  // namespace Dervanto
