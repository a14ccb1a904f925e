/*
 * Sets up the buying of coins: the purchase manager, the sandbox shop and the offer dialogs. A
 * purchase's outcome travels from the shop through its completed or failed event to the manager,
 * which has been given one dialog for success and another for failure.
 */
#include "app/features/Store.h"

#include "app/dialogs/rewards/StoreDialogs.h"
#include "app/sandbox/SandboxPurchasing.h"
#include "framework/core/DueTimes.h"
#include "framework/core/Ports.h"
#include "rewards/offers/Deals.h"
#include "rewards/store/PurchaseManager.h"

namespace Dervanto {
namespace {

// Lets the framework ask about purchases without depending on PurchaseManager.
class RecentPurchase : public RecentPurchasePort {
  bool hasPurchase() override { return PurchaseManager::hasPurchase(); }
};

}  // namespace

void InstallStore(const Scene& scene) {
  RegisterDueTime(deals::kNewPlayerTimerKey);
  RegisterDueTime(deals::kLastChanceTimerKey);
  auto& manager = scene.managers.AddChild("PurchaseManager").Add<PurchaseManager>();
  manager.purchaseSuccessDialog = RegisterTemplate("PurchaseCompleteDialog", BuildPurchaseCompleteDialog);
  manager.purchaseFailureDialog = RegisterTemplate("PurchaseFailureDialog", BuildPurchaseFailureDialog);
  Provide<RecentPurchasePort>(std::make_shared<RecentPurchase>());

  const auto shop = std::make_shared<sandbox::SandboxPurchasing>();
  // The manager listens to both events before the shop is provided, so no purchase can be
  // requested through the service while its outcome would go unheard.
  shop->completed.Listen(manager, &PurchaseManager::PurchaseComplete);
  shop->failed.Listen(manager, &PurchaseManager::OnPurchaseFailed);
  Provide<services::Purchasing>(shop);

  RegisterTemplate("PurchaseDialog", BuildPurchaseDialog);
  RegisterTemplate("FirstTimeBuyerDialog", BuildFirstTimeBuyerDialog);
  scene.AddCustomDialog("LastChanceOfferDialog", BuildLastChanceOfferDialog);
  scene.AddCustomDialog("NewPlayerOfferDialog", BuildNewPlayerOfferDialog);
  scene.AddCustomDialog("SpecialOfferDialog", BuildSpecialOfferDialog);
}

}  // namespace Dervanto
