#include "framework/ui/ClearOfDialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "framework/ui/PSUIManager.h"
#include "platform/engine/Host.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {
namespace {

// Between a moved toast and the dialog, or the screen's edge, in the toast's own units.
constexpr float kGap = 8;
// Pieces this far down are a dialog's content, which its frame already bounds.
constexpr int kDepth = 2;
// How much more it costs to hide a control than as much of a dialog's face.
constexpr float kControlWeight = 4;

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

// The centre of a box of that size, moved the least to lie `gap` within the bounds, or against their low
// sides where it can't.
Vec2 Clamp(Vec2 centre, const Rect& bounds, float gap, Vec2 size) {
  return {ClampCentre(centre.x, bounds.x + gap, bounds.Max().x - gap, size.x),
          ClampCentre(centre.y, bounds.y + gap, bounds.Max().y - gap, size.y)};
}

}  // namespace

Rect ClearOfDialogs::Footprint(const Object& dialog) { return PiecesBelow(dialog, kDepth); }

void ClearOfDialogs::Arrange() {
  Object& toast = object();
  Apply(ScreenIsLandscape() ? where_.landscape : where_.portrait, toast.transform);
  PSUIManager* manager = PSUIManager::Instance();
  if (!manager || !toast.parent()) return;

  Rect dialogs;
  std::vector<Rect> controls;
  for (const PSDialog* dialog : manager->OpenDialogs()) {
    if (dialog->object().GetInChildren<ClearOfDialogs>()) continue;
    dialogs = Union(dialogs, Footprint(dialog->object()));
    for (const Selectable* control : dialog->object().GetAllInChildren<Selectable>())
      controls.push_back(control->object().WorldBounds());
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
  // Where it must cover some of a dialog, it hides a control only where it has to: the player may be about
  // to press it.
  const auto area = [](const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0.f : both.width * both.height;
  };
  const auto hidden = [&](const Rect& place) {
    float covered = area(place, dialogs);
    for (const Rect& control : controls) covered += kControlWeight * area(place, control);
    return covered;
  };
  float bestHidden = hidden(here);
  float bestMove = 0;
  Vec2 best = here.Center();
  for (const Rect& room : rooms) {
    // As far into the room as the screen allows: where the room is too small, the toast keeps to the screen
    // and reaches over the dialogs by as little as it can.
    const Vec2 centre = Clamp(Clamp(here.Center(), room, gap, here.Size()), screen, gap, here.Size());
    const Rect place = Rect::Around(centre, here.Size());
    const float move = std::hypot(centre.x - here.Center().x, centre.y - here.Center().y);
    const float covers = hidden(place);
    if (covers < bestHidden - 1e-3f || (covers < bestHidden + 1e-3f && move < bestMove)) {
      bestHidden = covers;
      bestMove = move;
      best = centre;
    }
  }
  const Vec2 parentScale = toast.parent()->WorldScale();
  toast.transform.anchoredPosition =
      toast.transform.anchoredPosition +
      Vec2{(best.x - here.Center().x) / parentScale.x, (best.y - here.Center().y) / parentScale.y};
}

}  // namespace Dervanto
