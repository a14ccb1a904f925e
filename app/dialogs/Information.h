// The dialogs that only tell the player something.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildGenericDialog(Object& root);
void BuildAboutDialog(Object& root);
void BuildTipsDialog(Object& root);
void BuildTermsOfServiceDialog(Object& root);
void BuildPaytableDialog(Object& root);
void BuildAdminDialog(Object& root);

}  // namespace Dervanto
