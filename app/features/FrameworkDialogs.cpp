/*
 * Registers the message, settings and information dialogs by name, then creates what stands in the
 * scene from the start: the toast panel and the save-failure notice in the overlay, and the
 * manager of the fly-off texts. The dialogs are only handed over as builder functions here.
 */
#include "app/features/FrameworkDialogs.h"

#include "app/dialogs/Information.h"
#include "app/dialogs/SaveFailure.h"
#include "app/dialogs/Settings.h"
#include "app/dialogs/Toast.h"
#include "app/widgets/Rewards.h"
#include "framework/ui/PSFlyOffTextManager.h"

namespace Dervanto {

void InstallFrameworkDialogs(const Scene& scene) {
  scene.AddCustomDialog("GenericDialog", BuildGenericDialog);
  scene.AddCustomDialog("ToastNotification", BuildToastNotification);
  RegisterTemplate("SettingsDialog", BuildSettingsDialog);
  RegisterTemplate("AboutDialog", BuildAboutDialog);
  RegisterTemplate("TipsDialog", BuildTipsDialog);
  RegisterTemplate("TermsOfServiceDialog", BuildTermsOfServiceDialog);
  RegisterTemplate("PaytableDialog", BuildPaytableDialog);
  RegisterTemplate("AdminDialog", BuildAdminDialog);

  BuildToastPanel(scene.overlay.AddChild("ToastPanel"));
  // Last in the overlay, so that it covers the toasts and any sheet of the sandbox too.
  BuildSaveFailureNotice(scene.overlay.AddChild("SaveFailureNotice"), scene.managers.AddChild("Saving"));
  // The template is obtained before the manager is added, because the right side of an assignment
  // runs first.
  scene.managers.AddChild("FlyOffTexts").Add<PSFlyOffTextManager>().FlyOffTextTemplate = FlyOffTextTemplate();
}

}  // namespace Dervanto
