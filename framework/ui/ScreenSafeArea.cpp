/*
 * Polls the safe area and, when it differs from the last one, stores it and picks the canvas
 * scaler's settings from the screen's shape. A separate component shifts single objects, or swaps
 * whole layouts, on screens that are not wide.
 */
#include "framework/ui/ScreenSafeArea.h"

#include <algorithm>

#include "platform/engine/Host.h"

namespace Dervanto {
namespace {

// Safe areas as fractions of the screen: portrait, then landscape.
constexpr Rect NSA_iPhoneX[] = {{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}};
constexpr Rect NSA_iPhoneXsMax[] = {{0, 0.03794643f, 1, 0.9129464f},
                                    {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};

}  // namespace

ScreenSafeArea::SimDevice& ScreenSafeArea::Sim() { return PerGame<SimDevice>(); }

bool ScreenSafeArea::IsLandscape() { return ScreenIsLandscape(); }

bool ScreenSafeArea::IsWidescreen() {
  const Vec2 size = ScreenSize();
  // An exact 3:2 screen, at 1.5, is not wide; 16:9, at about 1.78, is.
  return std::max(size.x, size.y) / std::min(size.x, size.y) > 1.51f;
}

bool ScreenSafeArea::IsUsingScreenSafeArea() { return SafeArea().width != ScreenSize().x; }

void ScreenSafeArea::Refresh() {
  const Rect safeArea = GetSafeArea();
  if (safeArea == lastSafeArea_) return;
  ApplySafeArea(safeArea);
  ResizeContentArea(safeArea);
}

Rect ScreenSafeArea::GetSafeArea() const {
  if (Sim() == SimDevice::None) return SafeArea();
  const Vec2 size = ScreenSize();
  const Rect& part = (Sim() == SimDevice::iPhoneX ? NSA_iPhoneX : NSA_iPhoneXsMax)[size.x < size.y ? 0 : 1];
  // On a portrait screen of 1125 by 2436 the simulated iPhoneX area runs from about 102 to 2304 in
  // height.
  return Rect::Between(part.Min() * size, part.Max() * size);
}

void ScreenSafeArea::ResizeContentArea(const Rect& safeArea) {
  if (!scaler) return;
  const auto [width, height] = ScreenSize();
  if (width < height) {
    // A 750 by 1334 screen matches by 1, while 1125 by 2436 is over twice as tall as wide and
    // takes tabletSetting.
    scaler->matchWidthOrHeight = height >= 2 * width ? tabletSetting : 1;
    scaler->referenceResolution = {720, 1280};
  } else {
    scaler->matchWidthOrHeight = width / height > 1.68f ? 1 : tabletSetting;
    scaler->referenceResolution.y = safeArea.height == height ? 720 : 760;
  }
}

void TabletLayoutAdjust::Start() {
  if (ScreenSafeArea::IsWidescreen()) return;
  if (topPadding != 0) SetTop(object(), static_cast<float>(topPadding));
  if (bottomPadding != 0) SetBottom(object(), static_cast<float>(bottomPadding));
  // The paddings place an edge outright, but these add to the position, so running them twice
  // would shift the object twice.
  SetY(object(), static_cast<float>(yAdjust));
  SetX(object(), static_cast<float>(xAdjust));
  // Without a tablet layout the phone layout stays as it is, rather than leaving nothing on show.
  if (!customTabletLayout) return;
  if (customPhoneLayout) customPhoneLayout->SetActive(false);
  customTabletLayout->SetActive(true);
}

}  // namespace Dervanto
