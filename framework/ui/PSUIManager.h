// The one manager of dialogs, HUDs and reward pick-ups. There is no queue: a new dialog goes on top at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Owed.h"
#include "framework/ui/PSDialog.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Template.h"

namespace Dervanto {

class PSHud;

class PSUIManager : public Component {
 public:
  // None, with a warning, when the scene has no manager.
  static PSUIManager* Instance();

  Handle<Camera> HudCamera;
  Handle<Object> DooberCanvas;              // The parent of reward pick-ups.
  Handle<Object> ScreenSafeArea;            // The parent of dialogs.
  Handle<Object> canvasModalLayer;          // The image that dims the screen behind the lowest dialog.
  Template canvasModalMiddleLayerTemplate;  // The same for each dialog above that.

  Ease DialogOpenEase = Ease::Linear;
  UITransitionStyle DialogOpenTransition = UITransitionStyle::Zoom;
  UIScreenAnchor DialogOpenStartScreenAnchor = UIScreenAnchor::Center;
  UIScreenAnchor DialogOpenEndScreenAnchor = UIScreenAnchor::Center;
  float DialogOpenDuration = 1;
  Ease DialogCloseEase = Ease::Linear;
  UITransitionStyle DialogCloseTransition = UITransitionStyle::Zoom;
  UIScreenAnchor DialogCloseEndScreenAnchor = UIScreenAnchor::Center;
  float DialogCloseDuration = 1;

  float DooberAutoCollectTime = 5;
  bool EnableDooberSize = true;
  float DooberSize = 48;
  float HudReadoutUpdateDelay = 1;

  std::vector<Template> CustomDialogs;  // What OpenCustomDialog searches, in order.
  std::vector<std::string> PopupPreloadNames;
  bool OverrideDefaultDialogTemplateLoad = false;  // When false, "GenericDialog" is preloaded as well.

  // Loads the named templates, one a frame, and then makes them the CustomDialogs.
  virtual Routine LoadPopupTemplates();

  // Dialogs. With no placement name the template's own stays.

  // None, with a warning, unless the template carries a PSDialog.
  PSDialog* OpenDialog(const Template& dialog,
                       const std::optional<std::string>& placementName = std::nullopt) {
    return SpawnDialog(dialog, placementName);
  }
  virtual PSDialog* SpawnDialog(const Template& dialog, const std::optional<std::string>& placementName);

  // Opens the first of the CustomDialogs that carries a T and gives its T; none when there is no such
  // template.
  template <class T>
  T* OpenCustomDialog(const std::optional<std::string>& placementName = std::nullopt) {
    for (const Template& candidate : CustomDialogs) {
      if (!candidate.Carries<T>()) continue;
      PSDialog* dialog = OpenDialog(candidate, placementName);
      return dialog ? dialog->object().Get<T>() : nullptr;
    }
    return nullptr;
  }

  // Does nothing for none, or for a dialog that is closing already.
  void CloseDialog(Handle<PSDialog> dialog);
  // Closes the lowest dialog that carries a T.
  template <class T>
  void CloseCustomDialog() {
    for (PSDialog* dialog : OpenDialogs()) {
      if (!dialog->object().Get<T>()) continue;
      LogInfo("Close {}", dialog->object().name);
      return CloseDialog(dialog);
    }
  }
  void CloseAllDialogs();

  // Lowest first, with those that are closing. Each object bears its template's name.
  std::vector<PSDialog*> OpenDialogs() const;
  // Without those that are closing.
  int ActiveDialogCount() const;

  // Transitions.

  Sequence TweenIn(Object& target, UITransitionStyle style = UITransitionStyle::Zoom,
                   UIScreenAnchor startAnchor = UIScreenAnchor::None,
                   UIScreenAnchor endAnchor = UIScreenAnchor::None);
  Sequence TweenOut(PSDialog& target, UITransitionStyle style = UITransitionStyle::Zoom,
                    UIScreenAnchor endAnchor = UIScreenAnchor::None);
  // The offset is in pixels. Without a camera every anchor is the world's origin.
  Vec2 GetWorldPositionForScreenAnchor(UIScreenAnchor anchor, Vec2 offset = {}) const;
  Vec2 ScreenCenter() const;
  Vec2 FullScreenDimensions() const;
  Vec2 FullScreenDimensionsGarunteed() const;
  // The camera of the object "Main Camera", or none.
  static Camera* GetHudCamera();

  // HUDs.

  // Hides the current HUD and shows this one, which may be none.
  void SwitchHUD(Handle<Object> hud);
  PSHud* CurrentHud() const;

  // Reward pick-ups. Positions are in the world.

  // Splits the amount into pick-ups of `packageAmount` and one of the rest; a package of 0 gives one in all.
  // Each credits its share when it reaches the HUD, from `debt` when one is given (framework/core/Owed.h).
  // Gives the amount that the pick-ups carry, which is 0 without a template: the caller pays the rest.
  std::int64_t AnimateBonusCollection(const std::string& resourceName, std::int64_t amount,
                                      std::int64_t packageAmount, Vec2 position,
                                      const Template& dooberTemplate, DebtId debt = 0);
  // None unless the template carries a PSBonusResource.
  Object* CreateBonusResource(const std::string& resourceName, std::int64_t amount, Vec2 position,
                              const Template& dooberTemplate);

 private:
  void DimBehind(const PSDialog& dialog);
  // Fades the shared layer out and then hides it, unless a modal dialog has opened meanwhile.
  void LiftDimming(float seconds);
  void OnDialogCloseTweenFinish(PSDialog& dialog);

  Handle<Object> currentHUD;
  std::vector<Handle<PSDialog>> _openDialogs;
};

// The usual ways to open a dialog. Each gives none, and drops `onClosed`, when there is no manager or the
// manager opens nothing. Wrap a callback that uses its owner in Guard.
PSDialog* OpenDialog(const Template& dialog, const std::string& placementName,
                     std::function<void()> onClosed = {});

template <class Content>
Content* OpenCustomDialog(const std::string& placementName, std::function<void()> onClosed = {}) {
  PSUIManager* manager = PSUIManager::Instance();
  Content* content = manager ? manager->OpenCustomDialog<Content>(placementName) : nullptr;
  if (content && onClosed) content->SetCloseDelegate(std::move(onClosed));
  return content;
}

}  // namespace Dervanto
