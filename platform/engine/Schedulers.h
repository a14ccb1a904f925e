// The lists of timed work that the frame loop runs. Only this layer includes it.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

struct TimedCall {
  bool IsPending() const { return !ended && (!owned || owner); }

  std::function<void()> call;
  double due = 0;
  double interval = 0;  // 0 for a call that is made once.
  Handle<Component> owner;
  bool owned = false;
  bool ended = false;
};

class TimerScheduler {
 public:
  Timer Add(TimedCall call);
  // Makes the calls that are due, earliest first. One added meanwhile waits for the next run.
  void Run(double now);

 private:
  std::vector<std::shared_ptr<TimedCall>> calls_;
};

class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);
  void StopInactive();
  void Run();

 private:
  struct Entry {
    Handle<Component> owner;
    Routine routine;
    std::shared_ptr<RoutineRun> run;
  };
  static void Resume(Entry& entry);

  std::list<Entry> entries_;  // A running routine may start others, so entries must not move.
};

class TweenState;

class TweenScheduler {
 public:
  void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
  void KillAll(Slot owner);
  // Plays time zero of the tweens made since the last call.
  void StartNew();
  void Run(double deltaTime);
  void Clear();

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::size_t firstNew_ = 0;
};

}  // namespace engine
