// Delayed and repeating calls. Components make theirs with Invoke and InvokeRepeating.
#pragma once

#include <functional>
#include <memory>

namespace engine {

struct TimedCall;

// Refers to a scheduled call. Dropping it leaves the call scheduled.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<TimedCall> call) : call_(std::move(call)) {}
  bool IsPending() const;
  void Cancel();

 private:
  std::weak_ptr<TimedCall> call_;
};

// Makes a call on a later frame, once `realSeconds` have passed, whatever the time scale. It has no owner
// and is dropped only when the game quits: this is how a service answers.
Timer Post(std::function<void()> call, double realSeconds = 0);

}  // namespace engine
