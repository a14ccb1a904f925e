// Screens, and the switch from one to the next behind the loading screen.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// The base of the component on every screen object.
class PSScene : public Component {
 public:
  // The screen has become the current one; the loading screen still covers it.
  virtual void Load() {}
};

// The Home screen.
class MainMenuScene : public PSScene {
 public:
  void ShowOffers() {}

 private:
  void OnEnable() override;
};

class PSSceneManager : public Component {
 public:
  // None, with a warning, when the scene has none.
  static PSSceneManager* Instance();

  // Without one, screens switch at once.
  Handle<CanvasGroup> loadingScreen;

  // Fades the loading screen in (0.1 s), swaps the HUD and the screen, waits (0.5 s) and fades out (0.3 s).
  // A request made before the fade-out begins is ignored.
  void SwitchScene(Handle<Object> nextScene, Handle<Object> hud);
  bool loading() const { return loading_; }
  // None before the first switch.
  PSScene* currentScene() const { return _currentScene.Get(); }

  void FacebookAppLoadStart() {}
  void FacebookAppLoadFinish() {}

 private:
  void ShowScene(Handle<Object> nextScene, Handle<Object> hud);
  void DelayForScene();
  void SetCovering(bool covering);

  Handle<PSScene> _currentScene;
  Tween fade_;
  bool loading_ = false;
};

}  // namespace Dervanto
