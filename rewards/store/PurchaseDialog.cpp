/*
 * Builds the store in Start: a remote setting picks the layout, cells are made from the matching
 * template, and then a reporter is attached to the buttons below the area. The cells must come
 * first, because the buttons are found by walking the area's children at that moment. A press also
 * records the placement in PurchaseManager, which uses it for its dialogs and its purchase log.
 */
#include "rewards/store/PurchaseDialog.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Text.h"
#include "platform/services/RemoteConfig.h"
#include "platform/ui/Controls.h"
#include "rewards/store/PackageViews.h"
#include "rewards/store/PurchaseManager.h"

namespace Dervanto {
namespace {

// The grid is the fallback: a missing service, no values yet, a missing setting and an unknown one
// such as "vertical" all give false.
bool WantsHorizontalLayout() {
  const auto* config = Service<services::RemoteConfig>();
  if (!config || !config->HasValues()) return false;
  const auto layout = config->Find("store_layout");
  if (!layout) {
    LogWarning("Failed to get remote store setting grid");
    return false;
  }
  LogInfo("Got a remote store setting {}", Loggable(*layout));
  if (layout != "grid" && layout != "horizontal") LogError("invalid store config {}", Loggable(*layout));
  return layout == "horizontal";
}

}  // namespace

void PurchaseDialog::Start() {
  const bool horizontal = WantsHorizontalLayout();
  ShowObject(horizontalBackground, horizontal);
  ShowObject(gridBackground, !horizontal);
  const Handle<Object> area = horizontal ? horizontalPackageArea : gridPackageArea;
  if (dynamicStore && area) AddCells(horizontal ? horizontalCellTemplate : gridCellTemplate, *area);

  // Without a dialog of its own there is no placement to report, so the cells are shown but
  // neither the impression nor the presses are logged.
  if (!OwnDialog()) return;
  Ventrik::LogIapStoreImpression(PlacementName(), "");
  if (area) ReportPressesBelow(*area);
}

void PurchaseDialog::AddCells(const Template& cellTemplate, Object& area) const {
  const auto catalog = LoadCatalog();
  if (!catalog) return LogError("Unable to get project catalog");

  // Counts only the cells made: if the second of three products lacks "store", the others become
  // "Package0" and "Package1".
  int listed = 0;
  for (const CatalogProduct& product : *catalog) {
    const auto data = ReadPayoutData(product);
    if (!data || !data->contains("store")) continue;
    Object& cell = cellTemplate.Instantiate(area);
    cell.name = fmt::format("Package{}", listed++);
    Handle(cell.Get<IAPPackageTableCell>())->Init(product, *data);
    cell.transform.scale = area.transform.scale;
    // Each new cell goes to the front, so the last product ends up first while the names keep
    // catalogue order.
    if (reverseOrder) cell.SetAsFirstSibling();
  }
}

void PurchaseDialog::ReportPressesBelow(const Object& area) {
  for (PurchaseButton* control : area.GetAllInChildren<PurchaseButton>()) {
    auto* button = control->object().Get<Button>();
    if (!button) continue;
    button->OnPress(*control, [control, placement = PlacementName()] {
      PurchaseManager::lastPlacement() = placement;
      Ventrik::LogIapClick(control->productId, PurchaseManager::GetPriceForProduct(control->productId),
                           placement, "");
    });
  }
}

}  // namespace Dervanto
