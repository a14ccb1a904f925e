// Signing in and registering by e-mail.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildLoginDialog(Object& root);
void BuildRegisterDialog(Object& root);

}  // namespace Dervanto
