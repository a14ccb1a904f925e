/*
 * Makes support, the rating link, the profile and the account-safety dialogs available to the rest
 * of the game. Two stateless adapters forward framework ports to static functions, and the dialogs
 * are registered by name for others to open. Two of them also get an entry in the settings.
 */
#include "app/features/Support.h"

#include "app/dialogs/Settings.h"
#include "app/dialogs/social/AccountSafety.h"
#include "app/dialogs/social/Contact.h"
#include "app/dialogs/social/EmailForms.h"
#include "app/dialogs/social/MoreGames.h"
#include "app/dialogs/social/Profile.h"
#include "app/theme/Dialog.h"
#include "framework/core/Ports.h"
#include "social/links/Utility.h"
#include "social/marketplace/OpenSeaClient.h"
#include "social/support/SupportManager.h"

namespace Dervanto {
namespace {

// The framework asks for support awards through this port, which keeps it free of any dependency
// on SupportManager.
class SupportAwards : public SupportAwardsPort {
  void CheckSupportAwards() override { SupportManager::CheckSupportAwards(); }
};

class RatingLink : public RatingLinkPort {
  void OpenRatingsLinkAndroid() override { Utility::OpenRatingsLinkAndroid(); }
};

}  // namespace

void InstallSupport(const Scene& scene) {
  Provide<SupportAwardsPort>(std::make_shared<SupportAwards>());
  Provide<RatingLinkPort>(std::make_shared<RatingLink>());
  scene.managers.AddChild("OpenSeaClient").Add<OpenSeaClient>();

  // These strings are the keys by which dialogs are opened, so a renamed one must also be changed
  // wherever it is used, as in the settings entries below.
  RegisterTemplate("PlayerProfileDialog", BuildPlayerProfileDialog);
  RegisterTemplate("MoreGamesDialog", BuildMoreGamesDialog);
  RegisterTemplate("SupportDialog", BuildSupportDialog);
  RegisterTemplate("ShareDialog", BuildShareDialog);
  RegisterTemplate("LoginDialog", BuildLoginDialog);
  RegisterTemplate("RegisterDialog", BuildRegisterDialog);
  RegisterTemplate("ResponsiblePlayDialog", BuildResponsiblePlayDialog);
  RegisterTemplate("SelfBanRequestDialog", BuildSelfBanRequestDialog);
  RegisterTemplate("ConfirmSuspendDialog", BuildConfirmSuspendDialog);
  RegisterTemplate("BannedPlayerDialog", BuildBannedPlayerDialog);
  RegisterTemplate("AccountDeleteConfirmationDialog", BuildAccountDeleteConfirmationDialog);
  RegisterTemplate("WalletDisconnectConfirmationDialog", BuildWalletDisconnectConfirmationDialog);

  // Runs when the settings supply their parts, not now. Each entry names its dialog by string, so
  // the compiler does not notice a name that matches no registered template.
  ExtendSettings([](const SettingsParts& settings) {
    theme::OpensDialog(settings.AddEntry("Support", "SUPPORT", "chat"), "SupportDialog", "settings");
    theme::OpensDialog(settings.AddEntry("PlaySafe", "PLAY SAFE", "shield"), "ResponsiblePlayDialog",
                       "settings");
  });
}

}  // namespace Dervanto
