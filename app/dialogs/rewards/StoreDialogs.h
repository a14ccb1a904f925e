// The look of the coin store, the offers and the two answers to a purchase.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

// Holds both layouts; its content shows one.
void BuildPurchaseDialog(Object& root);
void BuildPurchaseCompleteDialog(Object& root);
void BuildPurchaseFailureDialog(Object& root);

void BuildFirstTimeBuyerDialog(Object& root);
void BuildNewPlayerOfferDialog(Object& root);
void BuildLastChanceOfferDialog(Object& root);
void BuildSpecialOfferDialog(Object& root);

}  // namespace Dervanto
