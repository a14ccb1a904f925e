// Responsible play, self-suspension and the two confirmations of disconnecting.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildResponsiblePlayDialog(Object& root);
void BuildSelfBanRequestDialog(Object& root);
void BuildConfirmSuspendDialog(Object& root);
void BuildBannedPlayerDialog(Object& root);
void BuildAccountDeleteConfirmationDialog(Object& root);
void BuildWalletDisconnectConfirmationDialog(Object& root);

}  // namespace Dervanto
