/*
 * Builds the frame that the features attach to, and adds the application that sets the game going.
 * BuildShell creates the managers first and then the canvas, whose children are drawn in the order
 * they are added: screens, HUDs, dialog layers, loading screen, overlay. It returns the objects
 * under which the features put their own parts. InstallApplication relies on that Scene and pushes
 * the first game state through a component, not directly.
 */
#include "app/features/Shell.h"

#include "app/screens/Loading.h"
#include "app/theme/Theme.h"
#include "framework/core/GameSoundControl.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSGameState.h"
#include "framework/core/PSScene.h"
#include "framework/ui/PSUIManager.h"
#include "framework/ui/ScreenSafeArea.h"

namespace Dervanto {
namespace {

// The push waits for Start, so it does not happen while InstallApplication is still adding
// components.
class StartingStateOpener : public Component {
  void Start() override { PSGameStateManager::Instance()->PushStartingGameState(); }
};

// The image is fully clear but still blocks input, so the layer shields what lies behind it even
// while it can't be seen. It serves both the one modal layer and the template for middle layers.
void BuildDimmingLayer(Object& layer) {
  Place(layer, Fill()).Add<Image>(Sprite(), Color::Clear()).blocksInput = true;
}

void AddSound(Object& managers) {
  Object& object = managers.AddChild("Sound");
  auto& control = object.Add<GameSoundControl>();
  control.masterMixer = object.Add<AudioMixer>();
  control.buttonClickSound = object.Add<AudioSource>("click");
  control.settingsSelectSound = object.Add<AudioSource>("select");
  control.levelUpSound = object.Add<AudioSource>("level_up");
  control.bonusCollectSound = object.Add<AudioSource>("collect");
  control.purchaseCompleteSound = object.Add<AudioSource>("purchase");

  // Unlike the effects above, this source belongs to the Music group, loops, and plays without
  // being asked.
  auto& music = object.Add<AudioSource>("music");
  music.group = AudioGroup::Music;
  music.loop = true;
  music.playOnStart = true;
  control.mediaPlayerSource = music;
}

// Needs a CanvasScaler on the canvas already, because the safe area's adapter fetches it from
// there. The doober canvas is added last and directly to the canvas, so it lies over the dialogs
// and outside the safe area.
void AddDialogLayers(Object& managers, Object& canvas) {
  Object& safeArea = AddObject(canvas, "ScreenSafeArea");
  auto& adapter = safeArea.Add<ScreenSafeArea>();
  adapter.scaler = canvas.Get<CanvasScaler>();
  // Always by height: the reference width stays narrow once the window has been upright, and by that width a
  // squarish window would show dialogs and toasts far too large.
  adapter.tabletSetting = 1;
  Object& dimming = safeArea.AddChild("ModalLayer");
  BuildDimmingLayer(dimming);
  // It has to start inactive: an active layer would swallow the presses meant for the screens
  // behind it.
  dimming.SetActive(false);

  auto& manager = managers.AddChild("UIManager").Add<PSUIManager>();
  manager.ScreenSafeArea = safeArea;
  manager.canvasModalLayer = dimming;
  manager.canvasModalMiddleLayerTemplate = Template("MiddleLayer", BuildDimmingLayer);
  manager.DialogOpenDuration = manager.DialogCloseDuration = 0.25f;
  manager.DooberCanvas = AddObject(canvas, "CanvasDoober");
}

}  // namespace

Scene BuildShell(Object& root) {
  Place(root, Fill());
  Object& managers = root.AddChild("Managers");
  Object& gameManager = root.AddChild("GameManager");
  gameManager.Add<PSGameStateManager>();
  AddSound(managers);

  // From the back to the front.
  Object& canvas = root.AddChild("Canvas");
  // Must come before AddDialogLayers, which looks this component up.
  canvas.Add<CanvasScaler>();
  Object& screens = AddObject(canvas, "Screens");
  Object& huds = AddObject(canvas, "Huds");
  AddDialogLayers(managers, canvas);
  // This line's place decides what the loading screen covers: it joins the canvas above the
  // dialogs and below the overlay.
  managers.AddChild("SceneManager").Add<PSSceneManager>().loadingScreen = AddLoadingScreen(canvas);
  Object& overlay = AddObject(canvas, "Overlay");
  // After the canvas, because fly-off texts are its children.
  root.AddChild("Main Camera").Add<Camera>().backgroundColor = theme::kNight;

  // The values are matched to the fields by position, and all five are Objects, so a swapped pair
  // would still compile.
  return {managers, gameManager, screens, huds, overlay};
}

void InstallApplication(const Scene& scene) {
  Object& application = scene.managers.AddChild("Application");
  application.Add<PSApplication>();
  application.Add<FourCardKenoMigration>();
  application.Add<StartingStateOpener>();
}

}  // namespace Dervanto
