/*
 * Looks at the game by walking the active objects from the root in drawing order: finding them by
 * name, listing what can be seen, and telling what keeps a press from one. ObstacleToPress decides
 * that last question for the widget list as well as for the driver's taps. Nothing here changes
 * the game except Reveal, which scrolls.
 */
#include "tools/driver/Inspect.h"

#include <algorithm>

#include "framework/ui/PSUIManager.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"

namespace tools {
namespace {

using namespace engine;

// Visits the active objects in drawing order, and goes below those for which `visit` gives true.
template <class Visit>
void Walk(Object& object, const Visit& visit) {
  // An inactive object hides all that is below it, whatever `visit` would say.
  if (!object.activeSelf() || !visit(object)) return;
  for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), visit);
}

// Reads the path from its end, and steps may be left out: for "SettingsDialog/Close", the object
// must be named Close, and "SettingsDialog" is then tried on each object above it.
bool Matches(const Object& object, std::string_view name) {
  if (object.name == name) return true;
  if (!name.ends_with(object.name)) return false;
  name.remove_suffix(object.name.size());
  // Only whole steps count: "BigClose" leaves "Big" after Close is taken off, and so doesn't
  // match.
  if (!name.ends_with('/')) return false;
  name.remove_suffix(1);
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (Matches(*above, name)) return true;
  }
  return false;
}

bool TakesPresses(const Object& object) {
  return std::ranges::any_of(object.components(), [](const auto& component) {
    return component->enabled() && (component->role() == kPointerRole || component->role() == kControlRole);
  });
}

}  // namespace

std::vector<Object*> ObjectsNamed(std::string_view name) {
  std::vector<Object*> found;
  Walk(Root(), [&](Object& object) {
    if (Matches(object, name)) found.push_back(&object);
    return true;
  });
  // The walk meets the topmost object last; callers count on finding it at the front.
  std::ranges::reverse(found);
  return found;
}

std::vector<Widget> VisibleWidgets() {
  std::vector<Widget> widgets;
  Walk(Root(), [&](Object& object) {
    // A group that is fully transparent hides everything below it, so the walk stops there.
    if (const auto* group = object.Get<CanvasGroup>(); group && group->enabled() && group->alpha <= 0)
      return false;
    const bool control = TakesPresses(object);
    // A control goes by the text on it; a list or a backdrop that takes presses does not.
    const Label* label =
        control && object.Get<Selectable>() ? object.GetInChildren<Label>() : object.Get<Label>();
    const std::string text = label && label->enabled() && label->color.a > 0 ? label->text() : "";
    if (!control && text.empty()) return true;
    // An object that is clipped away is left out, but the walk goes on to its children, which may
    // still be seen.
    if (const Rect rect = PixelRect(object); !rect.IsEmpty()) {
      widgets.push_back({object.name, object.Path(), text, rect, control && ObstacleToPress(object).empty()});
    }
    return true;
  });
  return widgets;
}

std::vector<Object*> ControlsWithin(Object& top) {
  std::vector<Object*> controls;
  Walk(top, [&](Object& object) {
    if (TakesPresses(object)) controls.push_back(&object);
    return true;
  });
  return controls;
}

Object* TopDialog() {
  // An open sheet counts as above every dialog that the manager lists.
  if (const auto sheets = ObjectsNamed("SandboxSheet"); !sheets.empty()) return sheets.front();
  const auto* manager = FindByType<Dervanto::PSUIManager>();
  const auto dialogs = manager ? manager->OpenDialogs() : std::vector<Dervanto::PSDialog*>();
  return dialogs.empty() ? nullptr : &dialogs.back()->object();
}

Rect PixelRect(const Object& object) {
  const Rect world = VisibleBounds(object);
  // World y grows upwards and pixel y downwards, so the top left corner is at the greatest y.
  // Width and height are taken over unscaled.
  const Vec2 topLeft = WorldToPixel({world.x, world.Max().y});
  return {topLeft.x, topLeft.y, world.width, world.height};
}

// Empty if a press at the middle of the visible part would act; otherwise words that follow the
// object's path in an error message.
std::string ObstacleToPress(const Object& object) {
  const Rect bounds = VisibleBounds(object);
  if (bounds.IsEmpty()) return "is off the screen";
  const Object* target = PressTargetAt(bounds.Center());
  // A slot is pressed through the card that lies in it.
  if (target && target->IsWithin(object)) {
    const auto* control = target->Get<Selectable>();
    return control && !control->IsInteractable() ? "is disabled" : "";
  }
  // From here on the press would not land within the object. Its own state is checked first, so
  // that a disabled control isn't reported as covered.
  if (const auto* control = object.Get<Selectable>(); control && !control->enabled()) return "is disabled";
  if (!TakesPresses(object)) return "takes no presses";
  const Object* hit = HitTest(bounds.Center());
  return hit ? "is covered by " + hit->Path() : "is disabled: the pointer passes through it";
}

void Reveal(const Object& object) {
  for (const Object* above = object.parent(); above; above = above->parent()) {
    auto* list = above->Get<ScrollView>();
    // Goes on to the outer lists, as a list may itself be scrolled out of view in another. What
    // lies in a list but outside its content doesn't scroll with it.
    if (list && list->content && object.IsWithin(*list->content)) list->Reveal(object);
  }
}

}  // namespace tools
