// One running game: its tree, its clocks and its frame loop. There is at most one at a time, and the free
// functions of this layer (Root, Prefs, Time, PerGame and the rest) refer to it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Host.h"
#include "platform/engine/Signal.h"

namespace engine {

struct Runtime;

class Engine {
 public:
  explicit Engine(Host host);
  // Quits in good order: OnQuit, a flush, the tree's destruction, and a last flush.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame: posted calls, first frames, Update, delayed calls, routines, tweens, LateUpdate, destruction.
  void Step(double realSeconds);

  // What the device sends between frames. Pausing flushes the store.
  void Resize(Vec2 pixels);
  void SetPaused(bool paused);
  bool IsPaused() const;
  // In place of Step while paused: no frame runs and the game's clocks stand still, but a store whose flush
  // failed is retried every few seconds, as the failure notice does while the game runs, so that what a
  // minimized game keeps is stored once the disk takes it, and no power cut meanwhile can lose it.
  void Idle(double realSeconds);
  static constexpr double kPausedRetrySeconds = 3;
  void OpenDeepLink(const std::string& url);

 private:
  std::unique_ptr<Runtime> runtime_;
  double idleSinceRetry_ = 0;
};

// Hears each link that the game is opened with.
Signal<const std::string&>& DeepLinkActivated();
// The latest such link, for a listener that came later; empty when there was none.
const std::string& LastDeepLink();

// Runs the handling of one input event: logs an exception that leaves it, then wakes the components and
// starts the tweens that it made.
void HandleInput(const std::function<void()>& handler, const Tracked* owner = nullptr);

}  // namespace engine
