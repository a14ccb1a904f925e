// What every dialog template carries on its root: a PSDialog, and beside it one content component.
#pragma once

#include <functional>
#include <string>

#include "framework/core/Dervanto.h"
#include "platform/engine/Tween.h"

namespace Dervanto {

// In both, Default means "as the dialog manager is set".
enum class UITransitionStyle { Default = 0, Zoom = 1, Slide = 2 };
enum class UIScreenAnchor { Default = 0, None = 1, Center = 2, Top = 3, Right = 4, Bottom = 5, Left = 6 };

// The placement name of whatever opens over a keno or video poker screen.
inline constexpr char kGameScreenPlacement[] = "game_screen";

class PSDialog : public Component {
 public:
  std::string dialogIdentifier = "DefaultDialog";  // Its closing clip is "<dialogIdentifier>_Out".
  std::string placementName = "Default";           // Where it was opened from, for analytics.
  bool isModal = true;
  bool letTouchFallThrough = false;
  bool AnimateOnFocusOutside = false;
  bool DismissOnFocusOutside = false;
  Vec2 hitZone{1, 1};  // Its size in pixels, for placing it off screen; (0, 0) is the screen's size.
  Vec2 hitZoneOffset;

  bool overrideDefaultOpenTransitionSettings = false;
  Ease openEaseType = Ease::OutQuad;
  float openDuration = 0.5f;  // Also the dimming time. With 0 or less there is no transition.
  UIScreenAnchor OpenStartScreenAnchor = UIScreenAnchor::Default;
  UIScreenAnchor OpenEndScreenAnchor = UIScreenAnchor::Default;
  UITransitionStyle OpenTransitionStyle = UITransitionStyle::Default;

  bool overrideDefaultCloseTransitionSettings = false;
  Ease closeEaseType = Ease::OutQuad;
  float closeDuration = 0.5f;  // Also the time in which the dimming lifts.
  UIScreenAnchor CloseEndScreenAnchor = UIScreenAnchor::Default;
  UITransitionStyle CloseTransitionStyle = UITransitionStyle::Default;

  // Set by the dialog manager.
  Handle<Object> dialogContainer;
  Handle<Object> backgroundLayer;

  // Runs once, when the closing transition has ended and before the dialog is destroyed.
  const std::function<void()>& CloseDelegate() const { return _closeDelegate; }
  void SetCloseDelegate(std::function<void()> callback) { _closeDelegate = std::move(callback); }

  // Asks the dialog manager to close it.
  void Close();
  // From the request to close until it is destroyed. Meanwhile it takes no input.
  bool IsClosing() const { return closing_; }

 private:
  friend class PSUIManager;

  std::function<void()> _closeDelegate;
  Tween opening_;
  bool closing_ = false;
};

// Base of the components that give a dialog its behaviour.
class DialogContent : public Component {
 public:
  // On this object or the nearest above it; none outside a dialog.
  PSDialog* OwnDialog() const { return object().GetInParents<PSDialog>(); }
  // Outside a dialog the first gives an empty text and the other two do nothing.
  std::string PlacementName() const;
  void CloseOwnDialog();
  void SetCloseDelegate(std::function<void()> callback);
};

}  // namespace Dervanto
