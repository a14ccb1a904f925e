// Adapting the interface to the screen's shape.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Layout.h"

namespace Dervanto {

// On the parent of the dialogs: sets the canvas scaler whenever the safe area changes.
class ScreenSafeArea : public Component {
 public:
  enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2 };

  // A notched phone whose safe area stands in for the real one. For development; the game never sets it.
  static SimDevice& Sim();

  static bool IsLandscape();
  // Longer than about 3:2, whichever way it is turned.
  static bool IsWidescreen();
  static bool IsUsingScreenSafeArea();

  Handle<CanvasScaler> scaler;
  float tabletSetting = 0;  // The scaler's match on very tall and on squarish landscape screens.

  virtual void Refresh();
  // In pixels.
  Rect GetSafeArea() const;
  void ResizeContentArea(const Rect& safeArea);
  void ApplySafeArea(const Rect& safeArea) { lastSafeArea_ = safeArea; }
  const Rect& LastSafeArea() const { return lastSafeArea_; }

 private:
  void OnCreate() override { Refresh(); }
  void Update() override { Refresh(); }

  Rect lastSafeArea_;
};

// Adjusts its object once, on its first frame, when the screen is not wide. A 0 changes nothing.
class TabletLayoutAdjust : public Component {
 public:
  int topPadding = 0;
  int bottomPadding = 0;
  int yAdjust = 0;
  int xAdjust = 0;
  Handle<Object> customPhoneLayout;
  Handle<Object> customTabletLayout;  // When set, shown in place of the other.

  // The distance of an edge from its anchor.
  static void SetTop(Object& rt, float top) { rt.SetOffsetMax({rt.OffsetMax().x, -top}); }
  static void SetBottom(Object& rt, float bottom) { rt.SetOffsetMin({rt.OffsetMin().x, bottom}); }
  static void SetLeft(Object& rt, float left) { rt.SetOffsetMin({left, rt.OffsetMin().y}); }
  static void SetRight(Object& rt, float right) { rt.SetOffsetMax({-right, rt.OffsetMax().y}); }
  // These move it by that much.
  static void SetY(Object& rt, float y) { rt.transform.anchoredPosition.y += y; }
  static void SetX(Object& rt, float x) { rt.transform.anchoredPosition.x += x; }

 private:
  void Start() override;
};

}  // namespace Dervanto
