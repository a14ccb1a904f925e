/*
 * Moves components through their lives by comparing flags kept on them with the present state of
 * the tree. Added components wait in unwoken_ until WakeAdded creates and syncs them; Sync then
 * queues enabled ones in unstarted_ and updated_, which the frame steps read. Flags change before
 * the matching hook runs, so a hook that comes back into this code finds the state settled. Lists
 * that hooks may extend are swapped out before the walk or walked by index. DestroyDoomed ends a
 * life: farewells first, then release.
 */
#include "platform/engine/Lifecycle.h"

#include <unordered_set>

#include "platform/engine/Runtime.h"

namespace engine {

// Lists a parent's components before those of its children. The flag is tested on children alone,
// so an inactive `top` still yields its own components, which Sync needs in order to disable them.
void Lifecycle::Collect(Object& top, bool skipInactiveChildren, std::vector<Component*>& components) {
  for (const auto& component : top.components_) components.push_back(component.get());
  for (const auto& child : top.children_) {
    if (child->active_ || !skipInactiveChildren) Collect(*child, skipInactiveChildren, components);
  }
}

void Lifecycle::Create(Component& component) {
  // A component passed over here because its object is inactive stays uncreated until a later Sync
  // of an active tree reaches it.
  if (component.created_ || component.dying_ || !component.object().IsActiveInTree()) return;
  component.created_ = true;
  RunLogged(&component, [&] { component.OnCreate(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.running_) return;
  component.running_ = false;
  RunLogged(&component, [&] { component.OnDisable(); });
}

void Lifecycle::Sync(Component& component) {
  if (!component.created_) return;
  if (!component.IsActiveAndEnabled()) return Disable(component);
  if (component.running_) return;
  component.running_ = true;
  // started_ outlives a disable, so Start runs once in a component's life and not at each enable.
  if (!component.started_) unstarted_.push_back(component);
  // listed_ keeps a component that is switched off and on within a frame from being updated twice.
  if (!std::exchange(component.listed_, true)) updated_.push_back(component);
  RunLogged(&component, [&] { component.OnEnable(); });
}

void Lifecycle::Sync(Object& top) {
  std::vector<Component*> components;
  Collect(top, true, components);
  if (!top.IsActiveInTree()) Runtime::Get().routines.StopInactive();
  // Two passes, so that every OnCreate in the tree has run before the first OnEnable, which may
  // then rely on its neighbours.
  for (Component* component : components) Create(*component);
  for (Component* component : components) Sync(*component);
}

void Lifecycle::WakeAdded() {
  // Hooks may attach further components, which land in the emptied queue and are taken on the next
  // round.
  while (!unwoken_.empty()) {
    std::vector<Component*> components;
    for (const auto& handle : std::exchange(unwoken_, {})) {
      // A component may have been created since it was queued, by a Sync of its tree.
      if (handle && !handle->created_) components.push_back(handle.Get());
    }
    for (Component* component : components) Create(*component);
    for (Component* component : components) Sync(*component);
  }
}

void Lifecycle::RunFirstFrames() {
  WakeAdded();
  while (!unstarted_.empty()) {
    for (const auto& handle : std::exchange(unstarted_, {})) {
      Component* component = handle.Get();
      // Enabling, disabling and enabling again before the first frame leaves two entries: the
      // first sets started_ and the second is skipped here. One that is disabled now is dropped,
      // and Sync queues it again when it is next enabled.
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      RunLogged(component, [&] { component->Start(); });
    }
    WakeAdded();
  }
}

void Lifecycle::RunUpdates() {
  // By index, because a hook may enable more components.
  for (std::size_t i = 0; i < updated_.size(); ++i) {
    Component* component = updated_[i].Get();
    // A component enabled during this pass is reached by the loop but has not started, so its
    // first Update waits until RunFirstFrames has run Start.
    if (component && component->wantsUpdate_ && component->running_ && component->started_) {
      RunLogged(component, [&] { component->Update(); });
    }
  }
}

void Lifecycle::RunLateUpdates() {
  for (std::size_t i = 0; i < updated_.size(); ++i) {
    Component* component = updated_[i].Get();
    if (component && component->wantsLateUpdate_ && component->running_ && component->started_) {
      RunLogged(component, [&] { component->LateUpdate(); });
    }
  }
  // Pruned only after the loop, since erasing during it would shift the indices. listed_ is
  // rewritten along with the entry, so that Sync can list a dropped component again.
  std::erase_if(updated_, [](const Handle<Component>& handle) {
    Component* component = handle.Get();
    if (!component) return true;
    component->listed_ = component->running_ && (component->wantsUpdate_ || component->wantsLateUpdate_);
    return !component->listed_;
  });
}

void Lifecycle::AnnouncePause(Object& root, bool paused) {
  std::vector<Component*> components;
  Collect(root, true, components);
  for (Component* component : components) {
    if (component->running_) RunLogged(component, [&] { component->OnPause(paused); });
  }
}

void Lifecycle::AnnounceQuit(Object& root) {
  // What one component builds as it settles its affairs must get the chance to settle its own.
  std::unordered_set<Component*> told;
  // Ends after a pass that tells nobody. If A builds B in OnQuit, pass one tells A, pass two wakes
  // and tells B, and pass three finds nobody new.
  for (bool toldAny = true; std::exchange(toldAny, false);) {
    WakeAdded();
    std::vector<Component*> components;
    Collect(root, false, components);
    for (Component* component : components) {
      if (!component->created_ || !told.insert(component).second) continue;
      toldAny = true;
      RunLogged(component, [&] { component->OnQuit(); });
    }
  }
}

void Lifecycle::SayFarewell(const std::vector<Component*>& components) {
  // All are marked first, so that none is enabled again by the farewell of another, or by its own.
  for (Component* component : components) component->dying_ = true;
  // Every component is disabled before any hears OnDestroy; one that was never created hears
  // neither.
  for (Component* component : components) Disable(*component);
  for (Component* component : components) {
    if (component->created_) RunLogged(component, [&] { component->OnDestroy(); });
  }
}

void Lifecycle::RetireAll(Object& top) {
  top.Retire();
  for (const auto& component : top.components_) component->Retire();
  for (const auto& child : top.children_) RetireAll(*child);
}

void Lifecycle::DestroyDoomed() {
  // A farewell may doom more, so both queues are drained until they stay empty.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const auto& handle : std::exchange(doomedComponents_, {})) {
      Component* component = handle.Get();
      if (!component) continue;
      SayFarewell({component});
      component->Retire();
      std::erase_if(component->object().components_,
                    [&](const auto& owned) { return owned.get() == component; });
    }
    for (const auto& handle : std::exchange(doomedObjects_, {})) {
      Object* object = handle.Get();
      if (!object) continue;
      std::vector<Component*> components;
      // Inactive branches are included, because a component created there earlier is still owed
      // its OnDestroy.
      Collect(*object, false, components);
      // Whatever a farewell shows, builds or enables in this tree must not wake: it would never hear of its
      // own end. Nor may anything leave it or join it, which SetParent refuses.
      object->dying_ = true;
      SayFarewell(components);
      RetireAll(*object);
      // The returned owner is dropped at once, which frees the whole tree below, so this must come
      // last.
      object->Detach();
    }
  }
}

}  // namespace engine
