// How a package of coins is shown for sale.
#pragma once

#include "app/theme/Theme.h"
#include "framework/core/Dervanto.h"

namespace Dervanto {

inline constexpr Vec2 kGridCellSize{204, 262};
inline constexpr Vec2 kStripCellSize{250, 452};

// The store's two cells. Each carries an IAPPackageTableCell, and its ribbon stands out over its top.
void BuildGridPackageCell(Object& root);
void BuildStripPackageCell(Object& root);

// A round, tilted sticker for a few characters such as "+50%"; hiding the label's object hides all of it.
Label& AddSaleSticker(Object& parent, const Placement& where);
// A number with a line through it.
Label& AddOldAmount(Object& parent, float size, const Placement& where);

}  // namespace Dervanto
