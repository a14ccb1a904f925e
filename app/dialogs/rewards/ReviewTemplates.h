// The look of the rating prompt and its two follow-ups.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

// Its stars are "Star1" to "Star5".
void BuildReviewPrePromtDialog(Object& root);
void BuildReviewHighDialog(Object& root);
void BuildReviewLowDialog(Object& root);

}  // namespace Dervanto
