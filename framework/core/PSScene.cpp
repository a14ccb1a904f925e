#include "framework/core/PSScene.h"

#include "framework/core/Ports.h"
#include "framework/core/Single.h"
#include "framework/ui/PSUIManager.h"

namespace Dervanto {
namespace {

constexpr double kFadeInSeconds = 0.1;
constexpr double kCoveredSeconds = 0.5;
constexpr double kFadeOutSeconds = 0.3;

}  // namespace

void MainMenuScene::OnEnable() {
  if (auto* ads = Service<AdsPort>()) ads->ShowLobbyInterstitial();
  if (auto* support = Service<SupportAwardsPort>()) support->CheckSupportAwards();
}

PSSceneManager* PSSceneManager::Instance() {
  return Single<PSSceneManager>::Find("A PSSceneManager must be placed on an object of the scene");
}

void PSSceneManager::SwitchScene(Handle<Object> nextScene, Handle<Object> hud) {
  if (loading_) return;
  if (!loadingScreen) return ShowScene(nextScene, hud);

  loading_ = true;
  // A fade-out that is still running would hide the loading screen in the middle of this switch.
  fade_.Kill();
  SetCovering(true);
  fade_ = tween::Fade(*loadingScreen, 1, kFadeInSeconds).OnComplete(Guard([this, nextScene, hud] {
    // Scheduled first, so that a screen which throws while loading cannot leave the game covered.
    Invoke(kCoveredSeconds, [this] { DelayForScene(); });
    ShowScene(nextScene, hud);
  }));
}

void PSSceneManager::ShowScene(Handle<Object> nextScene, Handle<Object> hud) {
  if (!nextScene || !nextScene->Get<PSScene>()) {
    return LogError(
        "Cannot switch screens: the state's SceneTemplate must be an object that carries a PSScene");
  }
  if (PSUIManager* ui = PSUIManager::Instance()) ui->SwitchHUD(hud);
  nextScene->SetActive(true);
  if (_currentScene) _currentScene->object().SetActive(false);
  _currentScene = nextScene->Get<PSScene>();
  nextScene->SetActive(true);  // Again, for a switch to the screen already on show.
  _currentScene->Load();
}

void PSSceneManager::DelayForScene() {
  loading_ = false;
  fade_ = tween::Fade(*loadingScreen, 0, kFadeOutSeconds).OnComplete(Guard([this] { SetCovering(false); }));
}

void PSSceneManager::SetCovering(bool covering) {
  loadingScreen->blocksRaycasts = covering;
  loadingScreen->interactable = covering;
  loadingScreen->alpha = 0;
  loadingScreen->object().SetActive(covering);
}

}  // namespace Dervanto
