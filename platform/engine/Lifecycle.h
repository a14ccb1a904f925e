// Calls the hooks of components at the right moments. Only this layer includes it.
//
// Nothing is freed before the end of the frame, so within one step plain pointers stay good whatever a hook
// does.
#pragma once

#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Lifecycle {
 public:
  void Added(Component& component) { unwoken_.push_back(component); }
  // Brings the components of a tree, or one component, into line with whether they are active and enabled.
  void Sync(Object& top);
  void Sync(Component& component);
  // Wakes the components that were added to active objects outside any template.
  void WakeAdded();

  void RunFirstFrames();
  void RunUpdates();
  void RunLateUpdates();
  void AnnouncePause(Object& root, bool paused);
  void AnnounceQuit(Object& root);

  void Doom(Object& object) { doomedObjects_.push_back(object); }
  void Doom(Component& component) { doomedComponents_.push_back(component); }
  void DestroyDoomed();

 private:
  static void Collect(Object& top, bool skipInactiveChildren, std::vector<Component*>& components);
  static void Create(Component& component);
  static void Disable(Component& component);
  static void SayFarewell(const std::vector<Component*>& components);
  static void RetireAll(Object& top);

  std::vector<Handle<Component>> unwoken_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> updated_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
};

}  // namespace engine
