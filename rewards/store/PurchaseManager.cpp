#include "rewards/store/PurchaseManager.h"

#include <cmath>

#include "Plugins/Ventrik/Core/Device.h"
#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/Coins.h"
#include "framework/core/GameSoundControl.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Single.h"
#include "framework/ui/PSUIManager.h"
#include "rewards/progress/VIPController.h"

namespace Dervanto {
namespace {

struct PurchaseState {
  bool recentPurchase = false;
  std::string lastPlacement = "Initialization";
  Event<PurchaseManager::PurchaseCompleteHandler> onPurchaseComplete;
};

PurchaseState& State() { return PerGame<PurchaseState>(); }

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

void PurchaseManager::Start() { Single<PurchaseManager>::Register(*this); }

void PurchaseManager::PurchaseComplete(const StoreProduct& product) {
  const double quantity = product.payout.quantity;
  LogInfo("ProcessPurchase: PASS. Product: '{}'", product.id);
  LogInfo("Payout Quantity: {}", quantity);
  if (!IsSoundQuantity(quantity)) {
    LogError("The purchase of {} is not credited: mend its quantity in the catalogue", product.id);
    OpenAtLastPlacement(purchaseFailureDialog);
    return;
  }

  // Before the coins, because the credits display asks while it hears of them.
  State().recentPurchase = true;
  const std::int64_t extra = VIPController::GetExtraChipsForPurchase(static_cast<std::int64_t>(quantity));
  CreditCoins(std::llrint(quantity) + extra);  // A tie goes to the even neighbour.

  PSPlayer& player = PSPlayer::Instance();
  player.AddPurchase(product.id);
  Ventrik::LogIapPurchase(product.id, product.isoCurrencyCode, product.localizedPrice, lastPlacement(),
                          "DefaultGame", player.GetUserID(), "Organic");
  OnPurchaseComplete().Raise();
  LogInfo("update purchase stats");
  player.UpdatePurchaseStats(static_cast<float>(product.localizedPrice));

  LogInfo("open purchase complete dialog");
  const PSDialog* dialog = OpenAtLastPlacement(purchaseSuccessDialog);
  auto* content = dialog ? dialog->object().Get<PurchaseCompleteDialog>() : nullptr;
  if (content) content->SetProduct(product);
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
