/*
 * Builds the event test panel and leaves its list empty: the dialog component gets a template for
 * the buttons and the list's content object to hold them.
 */
#include "app/dialogs/EventTest.h"

#include "Plugins/Ventrik/Productivity/Console/VentrikEventTestDialog.h"
#include "app/theme/Dialog.h"

namespace Dervanto {

namespace {

// The label is blank because one template serves for many buttons; its text has to be written on
// the button made from it.
void BuildEventButton(Object& root) {
  Button& button = theme::PlainButton(root, "Button", theme::Face(theme::Hue::Violet), Fill());
  theme::Text(button.object(), "Label", "", 20, Fill(10, 4, 10, 4));
}

}  // namespace

void BuildEventTestDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "ANALYTICS TEST", {680, 640});
  theme::CloseButton(panel);
  theme::Caption(panel, "Hint", "Each button sends its event with default arguments", 20,
                 At(0, 246, 620, 30));

  auto& dialog = root.Add<Kelmar::VentrikEventTestDialog>();
  dialog.testButtonTemplate = Template("EventButton", BuildEventButton);
  dialog.gridArea = theme::List(panel, "Events", {300, 48}, At(0, -38, 640, 516)).content;
}

}  // namespace Dervanto
