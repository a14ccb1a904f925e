/*
 * Joins the social network, gifts and leaderboards to the game. InstallSocial provides the sandbox
 * services first, then adds the managers, and then provides port adapters that forward to them, so
 * the framework can use these features without naming their classes. Last come the dialogs and the
 * login button that is added to the settings.
 */
#include "app/features/Social.h"

#include "app/dialogs/Settings.h"
#include "app/dialogs/social/Friends.h"
#include "app/dialogs/social/Gifts.h"
#include "app/sandbox/SandboxLeaderboards.h"
#include "app/sandbox/SandboxSocialNetwork.h"
#include "app/widgets/Social.h"
#include "framework/core/Ports.h"
#include "rewards/progress/VIPController.h"
#include "social/gifts/GiftManager.h"
#include "social/leaderboard/GameServiceManager.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {
namespace {

// Mixes two kinds of forwarding: the login state comes from a static function, while starting and
// logging out go to the particular manager given at construction.
class SocialLogin : public SocialLoginPort {
 public:
  explicit SocialLogin(FacebookManager& manager) : manager_(manager) {}

  void Init(Callback onReady, Callback onFailure) override {
    // Both callbacks are moved on to the manager; the adapter keeps neither, so it has no part in
    // when they are called.
    manager_->Init(std::move(onReady), std::move(onFailure));
  }
  bool IsLoggedIn() override { return FacebookManager::IsLoggedIn(); }
  void FinishInit() override { manager_->FinishInit(); }
  void Logout() override { manager_->Logout(); }

 private:
  // A handle and not ownership: the FacebookManager belongs to the scene object it was added to.
  Handle<FacebookManager> manager_;
};

// Every method goes to a static function and the class has no fields, so separate instances act
// alike. InstallSocial makes use of this by creating one for each port.
class GameServices : public BackendPort, public LeaderboardPort {
 public:
  void InitGameService(bool verboseLogging) override { GameServiceManager::InitGameService(verboseLogging); }
  bool IsEmailLoggedIn() override { return GameServiceManager::IsEmailLoggedIn(); }
  void GetPlayerDetails() override { GameServiceManager::GetPlayerDetails(); }
  void GetCatalog() override { GameServiceManager::GetCatalog(); }
  void UpdateJackpotWinnersLeaderbaord(double amount, const std::string& familyType) override {
    GameServiceManager::UpdateJackpotWinnersLeaderbaord(amount, familyType);
  }
};

// The allowance comes from the VIP controller at each call, so a changed answer there shows at
// once and nothing has to be refreshed here.
class GiftAllowance : public GiftAllowancePort {
 public:
  int GetMaxGiftAllowance() override { return VIPController::GetMaxGiftAllowance(); }
};

}  // namespace

void InstallSocial(const Scene& scene) {
  // Both services are in place before the managers below are added, so they can be found as soon
  // as a manager wakes.
  Provide<services::SocialNetwork>(std::make_shared<sandbox::SandboxSocialNetwork>());
  Provide<services::Leaderboards>(std::make_shared<sandbox::SandboxLeaderboards>());

  // This reference is needed twice, for the default picture and for the login port, so the manager
  // has to be added before SocialLogin is made.
  auto& network = scene.managers.AddChild("FacebookManager").Add<FacebookManager>();
  network.defaultProfileSprite = Art{"avatar"};
  scene.managers.AddChild("GiftManager").Add<GiftManager>();
  Provide<SocialLoginPort>(std::make_shared<SocialLogin>(network));
  Provide<GiftAllowancePort>(std::make_shared<GiftAllowance>());
  Provide<BackendPort>(std::make_shared<GameServices>());
  Provide<LeaderboardPort>(std::make_shared<GameServices>());

  scene.AddCustomDialog("FacebookLoginDialog", BuildFacebookLoginDialog);
  scene.AddCustomDialog("FacebookLoginCompleteDialog", BuildFacebookLoginCompleteDialog);
  scene.AddCustomDialog("ReceiveGiftsDialog", BuildReceiveGiftsDialog);
  scene.AddCustomDialog("SendGiftsDialog", BuildSendGiftsDialog);
  scene.AddCustomDialog("PlayerAvatarDialog", BuildPlayerAvatarDialog);
  RegisterTemplate("RequestGiftsDialog", BuildRequestGiftsDialog);
  RegisterTemplate("FriendsDialog", BuildFriendsDialog);
  RegisterTemplate("JackpotWinnersDialog", BuildJackpotWinnersDialog);
  RegisterTemplate("AddFriendDialog", BuildAddFriendDialog);
  RegisterTemplate("MailDialog", BuildMailDialog);

  // The settings dialog is not changed directly: it hands its parts to this function, which puts
  // the button in the login area. The lambda captures nothing, so it can be called long after
  // InstallSocial has returned.
  ExtendSettings([](const SettingsParts& settings) {
    LogsIn(theme::TextButton(settings.loginArea, "Login", "LOG IN", SettingsParts::kLoginButton,
                             theme::Hue::Blue));
  });
}

}  // namespace Dervanto
