#include "framework/ui/StaysClear.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/core/PSGameState.h"
#include "framework/ui/PSUIManager.h"
#include "framework/ui/Toasts.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Host.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {
namespace {

// Between a moved toast and the screen's edge, in the toast's own units.
constexpr float kGap = 8;
// Pieces this far down are a dialog's content, which its frame already bounds.
constexpr int kDepth = 2;
// What it costs to hide any of a control, or of a marked piece, over the area hidden: more than hiding all of
// the text on a screen, since the player may be about to press it.
constexpr float kControlCost = 1e7f;
// How little it costs to lie over a dialog's face, where it hides no text and no control, against as much
// text: it is better than hiding anything, and worse than lying beside the dialog.
constexpr float kFaceWeight = 0.01f;
// The height of a line's ink, capitals and all, in ems.
constexpr float kInkHeight = 0.8f;
// The places that it tries, across the smaller side of the screen.
constexpr float kSteps = 64;
// How long a band takes to open or close, in real seconds: quicker than a toast fades in.
constexpr float kBandSeconds = 0.3f;

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

float Area(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.IsEmpty() ? 0.f : both.width * both.height;
}

bool Shows(const Object& object) {
  const auto* graphic = object.Get<Graphic>();
  return graphic && graphic->color.a > 0;
}

bool Faded(const Object& object) {
  const auto* group = object.Get<CanvasGroup>();
  return group && group->alpha <= 0;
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

// The texts, controls and marked pieces from `object` down, as far as they show within `clip`.
template <class Obstacle>
void Gather(const Object& object, const Rect& clip, std::vector<Obstacle>& out) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = object.Child(i);
    if (!child.activeSelf() || child.IsDoomed() || Faded(child) || child.Get<StaysClear>()) continue;
    const Rect seen = child.WorldBounds().Intersection(clip);
    if (!seen.IsEmpty() && (child.Get<Selectable>() || child.Get<KeptInView>())) {
      out.push_back({seen, true});
    } else if (const auto* label = child.Get<Label>();
               label && label->color.a > 0 && !label->text().empty()) {
      // Its lines of ink, rather than its box, which may be far larger.
      const Label::Setting& setting = label->SettingFor(child.Size());
      for (const Label::Line& line : setting.lines) {
        const Rect ink = Rect::Around(child.LocalRect().Center() + line.center,
                                      {line.size.x, setting.fontSize * kInkHeight});
        const Rect lineSeen = child.ToWorld().Bounds(ink).Intersection(clip);
        if (!lineSeen.IsEmpty()) out.push_back({lineSeen, false});
      }
    }
    Gather(child, child.Get<Clip>() ? seen : clip, out);
  }
}

// Apart, on the screen, from its smaller side: the places that a toast tries lie this far apart.
float Step(const Rect& screen) { return std::max(std::min(screen.width, screen.height) / kSteps, 1.f); }

float ClampCentre(float centre, float low, float high, float size) {
  return std::clamp(centre, low + size / 2, std::max(high - size / 2, low + size / 2));
}

}  // namespace

Rect StaysClear::Footprint(const Object& dialog) { return PiecesBelow(dialog, kDepth); }

// Unseen, it still takes its placement's size, which a band kept open for it goes by.
void StaysClear::Arrange() {
  if (!Faded(object())) {
    Place();
  } else {
    Apply(ScreenIsLandscape() ? where_.landscape : where_.portrait, object().transform);
  }
}

bool StaysClear::FindsRoom() {
  Place();
  return lastClear_ || last_.faces.empty();
}

void StaysClear::Place() {
  Object& toast = object();
  Apply(ScreenIsLandscape() ? where_.landscape : where_.portrait, toast.transform);
  if (!toast.parent()) return;

  Scene scene{.home = toast.WorldBounds(), .screen = Rect::Around({}, ScreenSize())};
  bool covered = false;  // By a modal dialog, which leaves nothing of the screen beneath to read or press.
  if (const PSUIManager* manager = PSUIManager::Instance()) {
    for (const PSDialog* dialog : manager->OpenDialogs()) {
      const Object& root = dialog->object();
      if (root.GetInChildren<StaysClear>()) continue;
      covered = covered || dialog->isModal;
      scene.faces.push_back(Footprint(root));
      Gather(root, scene.screen, scene.obstacles);
    }
  }
  if (!covered) {
    if (const PSGameStateManager* states = PSGameStateManager::Instance()) {
      if (const PSGameState* state = states->CurrentState()) {
        for (const Handle<Object>& part : {state->SceneTemplate, state->HudTemplate}) {
          if (part && part->IsActiveInTree()) Gather(*part, scene.screen, scene.obstacles);
        }
      }
    }
  }
  if (!(scene == last_)) {
    lastCentre_ = BestCentre(scene);
    const Rect place = Rect::Around(lastCentre_, scene.home.Size());
    lastClear_ = std::ranges::none_of(
        scene.obstacles, [&](const Obstacle& obstacle) { return Area(place, obstacle.rect) > 0; });
    last_ = std::move(scene);
  }
  const Vec2 here = last_.home.Center();
  const Vec2 parentScale = toast.parent()->WorldScale();
  toast.transform.anchoredPosition =
      toast.transform.anchoredPosition +
      Vec2{(lastCentre_.x - here.x) / parentScale.x, (lastCentre_.y - here.y) / parentScale.y};
}

Vec2 StaysClear::BestCentre(const Scene& scene) const {
  const Rect& home = scene.home;
  const auto cost = [&](const Rect& place) {
    float hidden = 0;
    for (const Obstacle& obstacle : scene.obstacles) {
      const float area = Area(place, obstacle.rect);
      if (area > 0) hidden += obstacle.control ? kControlCost + area : area;
    }
    for (const Rect& face : scene.faces) hidden += kFaceWeight * Area(place, face);
    return hidden;
  };
  const float homeCost = cost(home);
  if (homeCost <= 0) return home.Center();

  const Rect& screen = scene.screen;
  const float gap = kGap * home.width / std::max(object().Size().x, 1.f);
  const Vec2 size = home.Size();
  const float step = Step(screen);
  const float left = ClampCentre(screen.x, screen.x + gap, screen.Max().x - gap, size.x);
  const float right = ClampCentre(screen.Max().x, screen.x + gap, screen.Max().x - gap, size.x);
  const float bottom = ClampCentre(screen.y, screen.y + gap, screen.Max().y - gap, size.y);
  const float top = ClampCentre(screen.Max().y, screen.y + gap, screen.Max().y - gap, size.y);

  Vec2 best = home.Center();
  float bestCost = homeCost, bestMove = 0;
  // Each column and row of places includes the one in line with home, so that a small move is found.
  const auto along = [step](float from, float to, float through) {
    std::vector<float> places{std::clamp(through, from, to)};
    for (float at = from; at <= to + 1e-3f; at += step) places.push_back(at);
    places.push_back(to);
    return places;
  };
  const std::vector<float> columns = along(left, right, home.Center().x);
  const std::vector<float> rows = along(bottom, top, home.Center().y);
  for (const float x : columns) {
    for (const float y : rows) {
      const Vec2 centre{x, y};
      const float hidden = cost(Rect::Around(centre, size));
      const float move = std::hypot(x - home.Center().x, y - home.Center().y);
      // Costs within a part in a thousand of the least are alike; then the shorter move wins.
      const float tolerance = 1e-3f * std::max(bestCost, 1.f);
      if (hidden < bestCost - tolerance || (hidden <= bestCost + tolerance && move < bestMove)) {
        bestCost = std::min(hidden, bestCost);
        bestMove = move;
        best = centre;
      }
    }
  }
  return best;
}

void LeavesRoomForToast::Arrange() {
  Object& self = object();
  const bool landscape = ScreenIsLandscape();
  Apply(landscape ? where_.landscape : where_.portrait, self.transform);
  const ToastController* toasts = ToastController::Instance();
  const Vec2 screen = ScreenSize();
  const Edge edge = !landscape                                           ? edges_.portrait
                    : screen.x < edges_.landscapeNarrowerThan * screen.y ? edges_.landscape
                                                                         : Edge::kNone;
  // The band opens only while a toast needs it, so that the screen keeps its whole layout the rest of the
  // time: what lies beyond the edge makes way for the toast as it fades in, and takes the room back after.
  const float step = static_cast<float>(RealDeltaTime()) / kBandSeconds;
  open_ = std::clamp(open_ + (toasts && toasts->HasToast() ? step : -step), 0.f, 1.f);
  if (edge == Edge::kNone || !self.parent() || !toasts || !toasts->toastGroup || open_ <= 0) return;

  // A band of the toast's height, its gap on either side, and one step of the places that it tries, so that
  // one of them falls wholly within the band.
  const Object& toast = toasts->toastGroup->object();
  const Rect toastBounds = toast.WorldBounds();
  const float gap = kGap * toastBounds.width / std::max(toast.Size().x, 1.f);
  const float band = toastBounds.height + 2 * gap + Step(Rect::Around({}, screen));

  const Rect bounds = self.WorldBounds();
  const bool bottom = edge == Edge::kBottom;
  std::optional<float> room;  // Between the edge and the nearest piece beyond it.
  for (const Handle<Object>& piece : beyond_) {
    if (!piece || !piece->IsActiveInTree()) continue;
    const Rect other = piece->WorldBounds();
    if (bottom ? other.Center().y >= bounds.y : other.Center().y <= bounds.Max().y) continue;
    const float apart = bottom ? bounds.y - other.Max().y : other.y - bounds.Max().y;
    room = std::min(room.value_or(apart), apart);
  }
  if (!room || *room >= band) return;
  // In the parent's units, as the position is; the size is in the piece's own, which its zoom scales.
  Transform& transform = self.transform;
  const float eased = open_ * (2 - open_);
  const float given =
      eased * std::min(band - *room, bounds.height / 2) / std::max(self.parent()->WorldScale().y, 1e-6f);
  transform.sizeDelta.y -= given / std::max(transform.zoom, 1e-6f);
  transform.anchoredPosition.y += bottom ? given * (1 - transform.pivot.y) : -given * transform.pivot.y;
}

}  // namespace Dervanto
