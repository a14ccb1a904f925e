/*
 * Keeps delayed and repeating calls and runs those whose time has come, handing out weak handles
 * that can cancel a call without keeping it alive.
 */
#include "platform/engine/Timer.h"

#include <algorithm>

#include "platform/engine/Runtime.h"

namespace engine {

bool Timer::IsPending() const {
  const auto call = call_.lock();
  return call && call->IsPending();
}

void Timer::Cancel() {
  if (const auto call = call_.lock()) call->ended = true;
}

Timer Post(std::function<void()> call, double realSeconds) {
  Runtime& runtime = Runtime::Get();
  return runtime.posts.Add({.call = std::move(call), .due = runtime.realTime + realSeconds});
}

Timer TimerScheduler::Add(TimedCall call) {
  return Timer(calls_.emplace_back(std::make_shared<TimedCall>(std::move(call))));
}

void TimerScheduler::Run(double now) {
  // A list of its own, since a call may schedule others and so change calls_; those wait for the
  // next Run. The calls may also cancel one another.
  std::vector<std::shared_ptr<TimedCall>> due;
  for (const auto& call : calls_) {
    if (call->due <= now + kTimeTolerance) due.push_back(call);
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });

  for (const auto& call : due) {
    if (!call->IsPending()) continue;
    // With due 1, interval 0.5 and now 3.2, the next due is 3.7, not 1.5.
    call->ended = call->interval <= 0;
    // After a long frame a repeating call is not made up for in a burst.
    call->due = call->due + call->interval > now ? call->due + call->interval : now + call->interval;
    RunLogged(call->owner.Get(), call->call);
  }
  std::erase_if(calls_, [](const auto& call) { return !call->IsPending(); });
}

}  // namespace engine
