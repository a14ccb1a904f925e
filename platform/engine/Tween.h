// Tweens and sequences, in game time.
//
// A tween plays by itself from the moment it is made, unless it is paused or put into a sequence. It reads
// its start value when its turn comes. It goes on while its owner is inactive and dies with it. A sequence
// fires every callback once and in order, however long the frame, and its time-zero callbacks run before any
// further input is handled.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce
};

// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at exactly 1.
float ApplyEase(Ease ease, float progress);

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

class TweenState;

// Refers to a tween; dropping it leaves the tween playing. Every operation is harmless on one that is empty,
// finished or killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Out-quad for a tween and linear for a sequence, unless set. A sequence's ease bends its time.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(double seconds) const;
  // `count` passes in all. In a yoyo every second pass runs backwards and fires no callbacks.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween OnStart(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  Tween Pause() const;
  Tween Play() const;
  // Moves forwards to that many seconds from the start, paused or not, firing what lies on the way.
  void Goto(double elapsed) const;
  // Jumps to the end, firing what lies on the way. One that loops forever is killed instead.
  void Complete() const;
  // Stops where it is and fires nothing more.
  void Kill() const;

  // Neither finished nor killed.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // With the delay and all loops.
  double Duration() const;

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> state_;
};

// Tweens and callbacks on one time line. Configure a tween before adding it, and add all before it plays.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked& owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(double at, const Tween& tween) const;
  Sequence AppendInterval(double seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(double at, std::function<void()> callback) const;
};

// Kills the tweens and sequences that the object or component owns.
void KillTweens(const Tracked& owner);

// Each of these is owned by its first argument.
namespace tween {

// The general form: `begin` reads the start value and `pose` takes the eased progress.
Tween Custom(const Tracked& owner, double duration, std::function<void()> begin,
             std::function<void(float)> pose);

// Any value that has a Lerp.
template <class T, class Getter, class Setter>
Tween Value(const Tracked& owner, Getter get, Setter set, T to, double duration) {
  auto from = std::make_shared<T>();
  return Custom(
      owner, duration, [from, get] { *from = get(); }, [from, set, to](float t) { set(Lerp(*from, to, t)); });
}
// A whole number, which ends on exactly `to` however large it is.
Tween Count(const Tracked& owner, std::function<std::int64_t()> get, std::function<void(std::int64_t)> set,
            std::int64_t to, double duration);

// In the parent's space, which stays true when the window is resized.
Tween MoveLocal(Object& object, Vec2 to, double duration);
Tween MoveLocalX(Object& object, float to, double duration);
Tween MoveLocalY(Object& object, float to, double duration);
Tween MoveAnchored(Object& object, Vec2 to, double duration);
// From where the object is through world points, along straight lines at an even pace.
Tween Path(Object& object, std::vector<Vec2> points, double duration);

Tween Scale(Object& object, Vec2 to, double duration);
Tween Scale(Object& object, float to, double duration);
// The object's own rotation, through every degree between.
Tween RotateLocal(Object& object, float to, double duration);
// Its rotation in the world, the shortest way.
Tween Rotate(Object& object, float to, double duration);

}  // namespace tween
}  // namespace engine
