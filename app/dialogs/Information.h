// The dialogs that only tell the player something.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

class AboutDialog;

// The support id over the version, 520 by 88.
void AddIdentity(Object& panel, AboutDialog& about, float y);

void BuildGenericDialog(Object& root);
void BuildAboutDialog(Object& root);
void BuildTipsDialog(Object& root);
void BuildTermsOfServiceDialog(Object& root);
void BuildPaytableDialog(Object& root);
void BuildAdminDialog(Object& root);

}  // namespace Dervanto
