// The inside of a running engine. Only this layer includes it.
#pragma once

#include <exception>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Host.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Schedulers.h"

namespace engine {

// Sums of frame times miss round moments by a hair; anything this close counts as reached.
inline constexpr double kTimeTolerance = 1e-6;

struct Runtime {
  explicit Runtime(Host settings);

  // Stops the program when no game is running.
  static Runtime& Get();
  static inline Runtime* current = nullptr;

  Host host;
  Preferences preferences;
  std::mt19937_64 random;

  double time = 0;
  double deltaTime = 0;
  double realTime = 0;
  double realDeltaTime = 0;
  double timeScale = 1;
  std::int64_t frame = 0;
  bool paused = false;

  Object root{"Root"};
  Lifecycle lifecycle;
  TimerScheduler timers;
  TimerScheduler posts;
  RoutineScheduler routines;
  TweenScheduler tweens;

  struct PerGameValue {
    std::size_t key;
    std::unique_ptr<void, void (*)(void*)> value;
  };
  std::vector<PerGameValue> perGameInOrder;
  std::vector<void*> perGameByKey;
};

// Logs the exception being handled, naming its owner when there is one.
void LogCurrentException(const Tracked* owner);

// Calls into the game. Whatever goes wrong there, the frame goes on.
template <class Call>
void RunLogged(const Tracked* owner, Call&& call) {
  try {
    call();
  } catch (...) {
    LogCurrentException(owner);
  }
}

}  // namespace engine
