#include "framework/ui/ClearOfDialogs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/ui/PSUIManager.h"
#include "platform/engine/Host.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {
namespace {

// Between a moved toast and the dialog, or the screen's edge, in the toast's own units.
constexpr float kGap = 8;
// Pieces this far down are a dialog's content, which its frame already bounds.
constexpr int kDepth = 2;

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

bool Shows(const Object& object) {
  const auto* graphic = object.Get<Graphic>();
  return graphic && graphic->color.a > 0;
}

Rect PiecesBelow(const Object& object, int depth) {
  Rect bounds;
  for (int i = 0; i < object.ChildCount() && depth > 0; ++i) {
    const Object& child = object.Child(i);
    if (!child.activeSelf() || child.IsDoomed()) continue;
    if (Shows(child)) bounds = Union(bounds, child.WorldBounds());
    if (!child.Get<Clip>()) bounds = Union(bounds, PiecesBelow(child, depth - 1));
  }
  return bounds;
}

float ClampCentre(float centre, float low, float high, float size) {
  return std::clamp(centre, low + size / 2, std::max(high - size / 2, low + size / 2));
}

}  // namespace

Rect ClearOfDialogs::Footprint(const Object& dialog) { return PiecesBelow(dialog, kDepth); }

void ClearOfDialogs::Arrange() {
  Object& toast = object();
  Apply(ScreenIsLandscape() ? where_.landscape : where_.portrait, toast.transform);
  PSUIManager* manager = PSUIManager::Instance();
  if (!manager || !toast.parent()) return;

  Rect dialogs;
  for (const PSDialog* dialog : manager->OpenDialogs()) {
    if (!dialog->object().GetInChildren<ClearOfDialogs>())
      dialogs = Union(dialogs, Footprint(dialog->object()));
  }
  const Rect here = toast.WorldBounds();
  if (dialogs.IsEmpty() || here.Intersection(dialogs).IsEmpty()) return;

  // The room that the dialogs leave on each side, across the whole screen.
  const Rect screen = Rect::Around({}, ScreenSize());
  const std::array rooms{
      Rect::Between(screen.Min(), {dialogs.x, screen.Max().y}),
      Rect::Between({dialogs.Max().x, screen.y}, screen.Max()),
      Rect::Between({screen.x, dialogs.Max().y}, screen.Max()),
      Rect::Between(screen.Min(), {screen.Max().x, dialogs.y}),
  };
  const float gap = kGap * here.width / std::max(toast.Size().x, 1.f);
  float bestZoom = 0;
  float bestMove = 0;
  Rect best;
  for (const Rect& room : rooms) {
    const float zoom =
        std::min({1.f, (room.width - 2 * gap) / here.width, (room.height - 2 * gap) / here.height});
    if (zoom <= 0) continue;
    const Vec2 size = here.Size() * zoom;
    const Vec2 centre{ClampCentre(here.Center().x, room.x + gap, room.Max().x - gap, size.x),
                      ClampCentre(here.Center().y, room.y + gap, room.Max().y - gap, size.y)};
    const float move = std::hypot(centre.x - here.Center().x, centre.y - here.Center().y);
    // The toast keeps as much of its size as it can, and then moves the least.
    if (zoom > bestZoom + 1e-4f || (zoom > bestZoom - 1e-4f && move < bestMove)) {
      bestZoom = zoom;
      bestMove = move;
      best = Rect::Around(centre, size);
    }
  }
  if (bestZoom <= 0) return;

  // The rectangle zooms about the pivot; place the pivot so that the zoomed rectangle lands on the room.
  const Vec2 pivot = toast.WorldPosition();
  const Vec2 newPivot = best.Min() - (here.Min() - pivot) * bestZoom;
  const Vec2 parentScale = toast.parent()->WorldScale();
  toast.transform.zoom *= bestZoom;
  toast.transform.anchoredPosition =
      toast.transform.anchoredPosition +
      Vec2{(newPivot.x - pivot.x) / parentScale.x, (newPivot.y - pivot.y) / parentScale.y};
}

}  // namespace Dervanto
