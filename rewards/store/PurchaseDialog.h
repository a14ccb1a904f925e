// The coin store. It lists the catalogue's products whose payout data holds "store", in the layout that the
// remote configuration names. It is built once, on its first frame, so a price that arrives later shows the
// next time it is opened.
#pragma once

#include "framework/ui/PSDialog.h"
#include "platform/engine/Template.h"
#include "rewards/store/Catalog.h"

namespace Dervanto {

class PurchaseDialog : public DialogContent {
 public:
  bool dynamicStore = true;  // When false, only what the template holds is shown.
  bool reverseOrder = false;
  // Each carries an IAPPackageTableCell. The cells are named "Package0" and up, in catalogue order.
  Template horizontalCellTemplate;
  Template gridCellTemplate;
  Handle<Object> horizontalPackageArea;
  Handle<Object> gridPackageArea;
  // Either may be none.
  Handle<Object> horizontalBackground;
  Handle<Object> gridBackground;

  void closePurchaseDialog() { CloseOwnDialog(); }
  // The store stays as it is; PurchaseManager answers the player.
  void OnPurchaseComplete(const StoreProduct& /*product*/) {}
  void OnPurchaseFailed(const StoreProduct* /*product*/, PurchaseFailure /*reason*/) {}

 protected:
  void Start() override;

 private:
  void AddCells(const Template& cellTemplate, Object& area) const;
  void ReportPressesBelow(const Object& area);
};

}  // namespace Dervanto
