// The pieces that make a template a dialog, and a button the way to one.
#pragma once

#include <string>

#include "app/theme/Theme.h"
#include "framework/ui/DialogControls.h"
#include "framework/ui/PSDialog.h"

namespace theme {

// Gives the root a PSDialog with the game's quick transitions and stretches it over the canvas. For a dialog
// without the usual frame.
Dervanto::PSDialog& MakeDialog(Object& root);
// The same, with a Frame; gives the frame.
Object& DialogPanel(Object& root, std::string title, Vec2 size);

// The corner button, named "Close", closing the dialog.
Button& CloseButton(Object& panel);
// The green button at the foot, named "Ok", closing the dialog.
Button& OkButton(Object& panel, std::string text = "OK");
// Makes any button of a dialog close it.
Button& ClosesDialog(Button& button);
// Makes a button open the template of that name.
Button& OpensDialog(Button& button, std::string templateName, std::string placement = "default");

}  // namespace theme
