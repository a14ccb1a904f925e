// A piece of behaviour on an object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Timer.h"

namespace engine {

class Object;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Not for use in a constructor.
  Object& object() const { return *object_; }
  std::string Describe() const final;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Removes the component at the end of the frame.
  void Destroy();

  // Runs the routine's first step at once. It stops when the object is deactivated, and on an inactive object
  // it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  // In game time. These go on while the object is inactive, and die with the component.
  Timer Invoke(double delay, std::function<void()> call);
  Timer InvokeRepeating(double delay, double interval, std::function<void()> call);

  // Wraps a callback that is handed to a service, so that it does nothing once this component is gone.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [owner = slot(), callback = std::move(callback)](auto&&... args) mutable {
      if (owner.IsLive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

  // A mark by which a layer finds its own components in the tree without asking for their types.
  std::uint8_t role() const { return role_; }

 protected:
  explicit Component(std::uint8_t role = 0) : role_(role) {}

 private:
  friend class Lifecycle;
  friend class Object;

  // The life of a component. When a tree is activated, all of it hears OnCreate before any of it hears
  // OnEnable, parents first. An exception that leaves a hook is logged and the frame goes on.

  // Once, when the object is first active, with the template's fields already set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // The first frame: once, before the first Update, and never inside the call that made the object.
  virtual void Start() {}
  // A component that does not override these two is not called again.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  // Only for a component that heard OnCreate.
  virtual void OnDestroy() {}
  // The application was paused or resumed; heard while active and enabled.
  virtual void OnPause(bool /*paused*/) {}
  // The game is quitting in good order; heard by every created component, active or not, while all else
  // still stands. The store is flushed afterwards.
  virtual void OnQuit() {}

  Object* object_ = nullptr;
  std::uint8_t role_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;  // Between OnEnable and OnDisable.
  bool started_ = false;
  bool listed_ = false;  // In the frame loop's lists.
  bool dying_ = false;   // Hearing its farewell: it may be disabled and destroyed, and nothing more.
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
};

}  // namespace engine
