// Work that runs over several frames, written as a coroutine:
//
//   Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await Seconds(0.5);
//       co_await Flash();  // Another routine, to its end.
//     }
//   }
//
// Take arguments by value, never write one as a capturing lambda, and keep no raw pointer to another object
// across a co_await.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// A started routine and those it is waiting for.
struct RoutineRun {
  std::coroutine_handle<> innermost;
  std::int64_t suspendedInFrame = 0;
  double wakeTime = 0;
  bool ended = false;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Frame frame() const { return frame_; }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

// Always lasts until a later frame.
struct Wait : std::suspend_always {
  void await_suspend(Routine::Frame frame) const;
  double seconds = 0;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {{}, seconds}; }

// Refers to a started routine. Dropping it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}
  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
