/*
 * Turns pointer and key input into calls on the handlers of objects and on the focused text field.
 * Each known pointer has a record: Track brings its position up to date, a press stores its
 * targets, moves may turn the press into a drag, and Release ends both. Targets are kept as
 * handles and tested again before use, because a handler may destroy or disable objects while an
 * event is being delivered.
 */
#include "platform/ui/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/PerGame.h"
#include "platform/ui/ScrollView.h"

namespace engine {
namespace {

using Hook = void (PointerHandler::*)(const PointerEvent&);

// Tested for every call, since an earlier handler of the same event may have removed or disabled
// this one.
void Tell(const Handle<PointerHandler>& handler, Hook hook, const PointerEvent& event) {
  if (handler && handler->IsActiveAndEnabled()) HandleInput([&] { (*handler.*hook)(event); }, handler.Get());
}

// Returns a list of handles, apart from the object's own, so that handlers may add or remove
// components while it is gone through.
std::vector<Handle<PointerHandler>> HandlersOn(const Object& object) {
  std::vector<Handle<PointerHandler>> handlers;
  for (const auto& component : object.components()) {
    if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) handlers.push_back(handler);
  }
  return handlers;
}

void TellAll(const Handle<Object>& target, Hook hook, const PointerEvent& event) {
  if (!target) return;
  for (const auto& handler : HandlersOn(*target)) Tell(handler, hook, event);
}

// Handlers that do not want the event are passed over, so a wheel turned above a plain button
// still reaches the list around it.
Handle<PointerHandler> NearestThat(bool (PointerHandler::*wants)() const, const Object* from) {
  for (; from; from = from->parent()) {
    for (const auto& handler : HandlersOn(*from)) {
      if (handler->enabled() && (*handler.*wants)()) return handler;
    }
  }
  return nullptr;
}

// A list that is still coasting would carry the pressed cell away from under the pointer.
void StopListAround(const Handle<Object>& pressed, const PointerEvent& event) {
  // The search starts at the parent because PointerDown tells the pressed object's own handlers
  // itself.
  if (!pressed || !pressed->parent()) return;
  Tell(pressed->parent()->GetInParents<ScrollView>(), &PointerHandler::OnPointerDown, event);
}

// A field gives up the keyboard once it can no longer be used.
TextField* UsableField() {
  TextField* field = TextField::Focused();
  return field && field->IsInteractable() ? field : nullptr;
}

}  // namespace

Input& Input::Get() { return PerGame<Input>(); }

Input::Pointer& Input::Track(PointerId id, Vec2 pixel) {
  // Creates the record of a pointer not seen before, so callers that must not do so look in the
  // map first.
  Pointer& pointer = pointers_[id];
  const Vec2 position = PixelToWorld(pixel);
  pointer.event.delta = position - pointer.event.position;
  pointer.event.position = position;
  return pointer;
}

void Input::Hover(Pointer& pointer, Object* target) {
  if (pointer.hovered.Get() == target) return;
  TellAll(std::exchange(pointer.hovered, target), &PointerHandler::OnPointerLeave, pointer.event);
  TellAll(pointer.hovered, &PointerHandler::OnPointerEnter, pointer.event);
}

void Input::PointerDown(Vec2 pixel, PointerId id) {
  const auto isOtherDown = [id](const auto& entry) { return entry.first != id && entry.second.down; };
  // A finger refused here gets no record, so its later moves and release are ignored too.
  if (!multiTouch && std::any_of(pointers_.begin(), pointers_.end(), isOtherDown)) return;

  Pointer& pointer = Track(id, pixel);
  // A press that was never released ends here without a click, so its handlers still get their
  // OnPointerUp.
  Release(pointer, false);
  pointer.down = true;
  pointer.event.pressPosition = pointer.event.position;
  pointer.hit = HitTest(pointer.event.position);
  // This can be an ancestor of what was hit. Starting the sweep from the same object keeps it from
  // being told of a sweep by its own press.
  pointer.swept = pointer.pressed = PressTargetAt(pointer.event.position);

  TextField* field = TextField::Focused();
  if (field && &field->object() != pointer.pressed.Get()) HandleInput([&] { field->Blur(); }, field);
  // The target may have been hidden and shown under a resting mouse, and have forgotten that it is hovered.
  Hover(pointer, nullptr);
  Hover(pointer, pointer.pressed.Get());
  StopListAround(pointer.pressed, pointer.event);
  TellAll(pointer.pressed, &PointerHandler::OnPointerDown, pointer.event);
}

void Input::PointerMove(Vec2 pixel, PointerId id) {
  if (id != kMouse && !pointers_.contains(id)) return;
  Pointer& pointer = Track(id, pixel);
  if (pointer.down) Drag(pointer);
  // While it is down, only what it pressed may light up.
  Object* target = PressTargetAt(pointer.event.position);
  Hover(pointer, !pointer.down || target == pointer.pressed.Get() ? target : nullptr);
  // With A pressed, moving onto B makes A hear a leave and B a sweep but no enter. Going back to A
  // brings an enter and no sweep.
  if (pointer.down && std::exchange(pointer.swept, target).Get() != target &&
      target != pointer.pressed.Get()) {
    TellAll(pointer.swept, &PointerHandler::OnPointerSweep, pointer.event);
  }
}

void Input::Drag(Pointer& pointer) const {
  if (!pointer.dragged) {
    const Vec2 travel = pointer.event.position - pointer.event.pressPosition;
    if (travel.Length() < dragThreshold) return;
    pointer.dragged = NearestThat(&PointerHandler::WantsDrags, pointer.hit.Get());
    if (!pointer.dragged) return;
    // When another object takes the drag, the pressed one gets its OnPointerUp now and is
    // forgotten, so the release cannot click it. If the pressed object has the drag handler
    // itself, a click is still possible.
    if (&pointer.dragged->object() != pointer.pressed.Get()) {
      TellAll(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp, pointer.event);
    }
    // The first drag event carries the whole way since the press, so nothing is lost to the
    // threshold: after a move of 12 with a threshold of 10, the content moves 12.
    pointer.event.delta = travel;
    Tell(pointer.dragged, &PointerHandler::OnDragBegin, pointer.event);
  }
  Tell(pointer.dragged, &PointerHandler::OnDrag, pointer.event);
}

void Input::PointerUp(Vec2 pixel, PointerId id) {
  if (!pointers_.contains(id)) return;
  Pointer& pointer = Track(id, pixel);
  Release(pointer, true);
  // A lifted finger hovers over nothing and its record goes, while the mouse stays and may light
  // up what is under it.
  Hover(pointer, id == kMouse ? PressTargetAt(pointer.event.position) : nullptr);
  if (id != kMouse) pointers_.erase(id);
}

void Input::Release(Pointer& pointer, bool mayClick) {
  pointer.down = false;
  const Handle<Object> pressed = std::exchange(pointer.pressed, nullptr);
  TellAll(pressed, &PointerHandler::OnPointerUp, pointer.event);
  // Looked up after OnPointerUp, so an object that hides itself there gets no click.
  if (mayClick && PressTargetAt(pointer.event.position) == pressed.Get()) {
    TellAll(pressed, &PointerHandler::OnPointerClick, pointer.event);
  }
  Tell(std::exchange(pointer.dragged, nullptr), &PointerHandler::OnDragEnd, pointer.event);
}

void Input::Cancel() {
  // The map is emptied before any handler runs; the records being ended live on in the temporary
  // until the loop is over.
  for (auto& [id, pointer] : std::exchange(pointers_, {})) {
    Release(pointer, false);
    Hover(pointer, nullptr);
  }
}

void Input::Wheel(Vec2 pixel, Vec2 notches) {
  const Vec2 position = PixelToWorld(pixel);
  Tell(NearestThat(&PointerHandler::WantsWheel, HitTest(position)), &PointerHandler::OnWheel,
       {position, position, notches});
  // Something else may lie under the resting mouse now.
  PointerMove(pixel);
}

bool Input::Type(std::string_view text) {
  TextField* field = UsableField();
  if (field) HandleInput([&] { field->Type(text); }, field);
  return field != nullptr;
}

bool Input::Press(Key key) {
  TextField* field = UsableField();
  if (field) HandleInput([&] { field->Press(key); }, field);
  return field != nullptr;
}

}  // namespace engine
