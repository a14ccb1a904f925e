/*
 * Builds tweens and sequences and hands out light handles to their shared state. The ready-made
 * tweens end in Custom, which registers a state with the runtime's scheduler and gives it two
 * callbacks: one stores the start value in a shared cell, the other reads that cell to set each
 * new value. A sequence places its items by two marks in its state, its duration so far and the
 * start of what was appended last.
 */
#include "platform/engine/Tween.h"

#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/engine/TweenState.h"

namespace engine {
namespace {

std::shared_ptr<TweenState> NewState(const Tracked& owner) {
  auto state = std::make_shared<TweenState>(owner);
  Runtime::Get().tweens.Add(state);
  return state;
}

// The point that lies a fraction of the way along a line of straight pieces.
Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
  // Measures the whole line, then walks it. Through (0,0), (3,0), (3,4) at 0.5, the distance is
  // 3.5 of 7; the first piece takes 3, and 0.5 of the next 4 gives (3,0.5). Pieces without length
  // are passed over, so nothing is divided by zero. There must be at least one point.
  float distance = 0;
  for (std::size_t i = 1; i < points.size(); ++i) distance += (points[i] - points[i - 1]).Length();
  distance *= fraction;
  for (std::size_t i = 1; i < points.size() && fraction < 1; ++i) {
    const float length = (points[i] - points[i - 1]).Length();
    if (distance < length) return Lerp(points[i - 1], points[i], distance / length);
    distance -= length;
  }
  return points.back();
}

// Moves one coordinate and leaves the other to whatever else moves it.
Tween MoveAxis(Object& object, float Vec2::*axis, float to, double duration) {
  // The position is read afresh at every step, so tweens on x and y can run side by side.
  return tween::Value(
      object, [&object, axis] { return object.LocalPosition().*axis; },
      [&object, axis](float value) {
        Vec2 position = object.LocalPosition();
        position.*axis = value;
        object.SetLocalPosition(position);
      },
      to, duration);
}

// The field is held by reference and so must live as long as the object; once the owner is gone,
// neither callback runs.
template <class T>
Tween ChangeField(Object& object, T& field, T to, double duration) {
  return tween::Value(
      object, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(double seconds) const {
  if (state_) state_->delay = std::max(seconds, 0.0);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (state_) {
    state_->loops = count;
    state_->loopType = type;
  }
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  // A finished tween may have been released already, and a callback that holds the tween would
  // then keep both alive.
  if (IsActive()) state_->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (IsActive()) state_->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Pause() const {
  if (state_) state_->paused = true;
  return *this;
}

Tween Tween::Play() const {
  if (state_) state_->paused = false;
  return *this;
}

void Tween::Goto(double elapsed) const {
  // A copy, because a callback may give this handle another tween.
  if (const auto state = state_) state->AdvanceTo(elapsed);
}

void Tween::Complete() const {
  // Without a last pass there is no end to go to; Duration counts just one pass here.
  if (state_ && state_->loops == kLoopForever) return Kill();
  Goto(Duration());
}

void Tween::Kill() const {
  if (state_) state_->Kill();
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }
bool Tween::IsComplete() const { return state_ && state_->complete; }
double Tween::Duration() const { return state_ ? state_->TotalDuration() : 0; }

Sequence::Sequence(const Tracked& owner) : Tween(NewState(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
  // Appending a tween of 2 seconds and one of 1 puts them at 0 and 2; joining one of 3 then starts
  // it at 2 as well, and the sequence lasts 5.
  if (state_) state_->lastAppendedAt = state_->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(state_ ? state_->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(double at, const Tween& tween) const {
  if (IsActive() && tween.state_) {
    // From here on the frame loop passes the tween over and drops it from its list; the item keeps
    // it alive.
    tween.state_->nested = true;
    state_->Add({.at = at, .tween = tween.state_});
  }
  return *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
  if (state_) {
    // The mark stays at the start of the gap, so a Join that follows runs during the gap and an
    // Append after it.
    state_->lastAppendedAt = state_->duration;
    state_->duration += std::max(seconds, 0.0);
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (state_) state_->lastAppendedAt = state_->duration;
  return InsertCallback(state_ ? state_->duration : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(double at, std::function<void()> callback) const {
  if (IsActive()) state_->Add({.at = at, .callback = std::move(callback)});
  return *this;
}

void KillTweens(const Tracked& owner) { Runtime::Get().tweens.KillAll(owner.slot()); }

namespace tween {

Tween Custom(const Tracked& owner, double duration, std::function<void()> begin,
             std::function<void(float)> pose) {
  auto state = NewState(owner);
  state->duration = std::max(duration, 0.0);
  state->ease = Ease::OutQuad;
  state->begin = std::move(begin);
  state->pose = std::move(pose);
  return Tween(std::move(state));
}

Tween Count(const Tracked& owner, std::function<std::int64_t()> get, std::function<void(std::int64_t)> set,
            std::int64_t to, double duration) {
  // Halfway from 100 to 205 is 152.5, which rounds to 153. At the end `to` is set itself, free of
  // rounding, and a curve that dips below zero stays at the start value.
  auto from = std::make_shared<long double>();
  return Custom(
      owner, duration, [from, get] { *from = get(); },
      [from, set, to](float t) { set(t >= 1 ? to : std::llround(*from + (to - *from) * std::max(t, 0.f))); });
}

Tween MoveLocal(Object& object, Vec2 to, double duration) {
  return Value(
      object, [&object] { return object.LocalPosition(); }, [&object](Vec2 p) { object.SetLocalPosition(p); },
      to, duration);
}

Tween MoveLocalX(Object& object, float to, double duration) {
  return MoveAxis(object, &Vec2::x, to, duration);
}

Tween MoveLocalY(Object& object, float to, double duration) {
  return MoveAxis(object, &Vec2::y, to, duration);
}

Tween MoveAnchored(Object& object, Vec2 to, double duration) {
  return ChangeField(object, object.transform.anchoredPosition, to, duration);
}

Tween Path(Object& object, std::vector<Vec2> points, double duration) {
  // Shared, because `begin` puts the starting point in front of the line that `pose` follows. It
  // runs once, so loops do not add the point again.
  auto line = std::make_shared<std::vector<Vec2>>(std::move(points));
  return Custom(
      object, duration, [&object, line] { line->insert(line->begin(), object.WorldPosition()); },
      [&object, line](float t) { object.SetWorldPosition(PointAlong(*line, std::max(t, 0.f))); });
}

Tween Scale(Object& object, Vec2 to, double duration) {
  return ChangeField(object, object.transform.scale, to, duration);
}

Tween Scale(Object& object, float to, double duration) { return Scale(object, Vec2{to, to}, duration); }

Tween RotateLocal(Object& object, float to, double duration) {
  return ChangeField(object, object.transform.rotation, to, duration);
}

Tween Rotate(Object& object, float to, double duration) {
  // From 350 to 10 the difference is -340; 180 more is -160, which wraps to 200, and 180 less
  // leaves a turn of 20.
  auto from = std::make_shared<float>();
  return Custom(
      object, duration, [&object, from] { *from = object.WorldRotation(); },
      [&object, from, to](float t) {
        object.SetWorldRotation(*from + t * (WrapDegrees(to - *from + 180) - 180));
      });
}

}  // namespace tween
}  // namespace engine
