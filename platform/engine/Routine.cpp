/*
 * Runs coroutines across frames, with one RoutineRun shared by the scheduler's entry, the nested
 * routines and the handles. A Wait notes there which frame to resume and when; Run resumes it, and
 * a finished inner routine passes control back to its caller. Stopping merely sets a flag, which
 * Run acts on.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Runtime.h"

namespace engine {

void Wait::await_suspend(Routine::Frame frame) const {
  const Runtime& runtime = Runtime::Get();
  RoutineRun& run = *frame.promise().run;
  run.innermost = frame;
  run.suspendedInFrame = runtime.frame;
  run.wakeTime = runtime.time + seconds;
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->ended;
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->ended = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!owner.object().IsActiveInTree()) return {};
  const auto run = std::make_shared<RoutineRun>();
  run->innermost = routine.frame();
  // Set before the first resume, because a Wait reached in it writes through this pointer.
  routine.frame().promise().run = run.get();
  entries_.push_back({owner, std::move(routine), run});
  Resume(entries_.back());
  return RoutineHandle(run);
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.run->innermost.resume();
  if (!entry.routine.frame().done()) return;
  entry.run->ended = true;
  // An exception that escaped the routine was stored in its promise; await_resume throws it again
  // here, to be logged under the owner.
  RunLogged(entry.owner.Get(), [&] { entry.routine.await_resume(); });
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner.Get() == &owner) entry.run->ended = true;
  }
}

void RoutineScheduler::StopInactive() {
  for (Entry& entry : entries_) {
    if (!entry.owner || !entry.owner->object().IsActiveInTree()) entry.run->ended = true;
  }
}

void RoutineScheduler::Run() {
  const Runtime& runtime = Runtime::Get();
  for (Entry& entry : entries_) {
    const RoutineRun& run = *entry.run;
    // Appending to the list lets this loop reach routines started during it; the frame check makes
    // them wait, even with a wait of 0 seconds.
    if (run.ended || !entry.owner || run.suspendedInFrame == runtime.frame) continue;
    if (runtime.time + kTimeTolerance >= run.wakeTime) Resume(entry);
  }
  // Only here are frames freed: a routine that was stopped from within is still on the stack until it waits.
  entries_.remove_if([](const Entry& entry) { return entry.run->ended || !entry.owner; });
}

}  // namespace engine
