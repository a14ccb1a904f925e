// The playing of one tween or sequence. Only this layer includes it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Tween.h"

namespace engine {

class TweenState {
 public:
  // A tween or a callback on a sequence's time line.
  struct Item {
    double at = 0;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
  };

  explicit TweenState(const Tracked& tweenOwner) : owner(tweenOwner) {}

  bool IsActive() const { return !killed && !complete && owner; }
  double TotalDuration() const { return delay + duration * std::max(loops, 1); }
  double elapsed() const { return elapsed_; }

  void Add(Item item);
  // Plays up to that many seconds from the start. A callback may kill or complete the tween meanwhile.
  void AdvanceTo(double elapsed);
  void Kill();
  // Lets go of the callbacks, which may hold the tween itself.
  void Release();

  Handle<const Tracked> owner;
  double delay = 0;
  double duration = 0;  // Of one pass.
  Ease ease = Ease::Linear;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool paused = false;
  bool nested = false;  // Played by a sequence, and not by the frame loop.
  bool killed = false;
  bool complete = false;
  double lastAppendedAt = 0;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  std::function<void()> begin;
  std::function<void(float)> pose;  // Empty for a sequence.

 private:
  bool RunsBackwards(int pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
  float Progress(double time) const;
  double TimeLinePosition(double time) const;
  void PlayPass(double time);
  void PlayItems(double position);
  void ShowPass(double time);
  void Show(double elapsed);
  void RewindItems();
  void Call(const std::function<void()>& callback) const;

  double elapsed_ = 0;
  int pass_ = 0;
  bool started_ = false;
  bool knowsStartValue_ = false;  // Kept when a sequence loops, so that every pass is the same.
  std::vector<Item> items_;       // By time, and among equals in the order added.
  std::size_t nextItem_ = 0;
  std::vector<std::size_t> running_;
};

}  // namespace engine
