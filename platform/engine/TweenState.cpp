/*
 * Plays tweens and sequences along their time lines. Each frame the scheduler advances the tweens
 * that no sequence plays, then starts the new ones. A state splits its elapsed time into passes;
 * in a pass a tween poses its value, while a sequence advances its children and fires its
 * callbacks in order. Showing a moment is a separate path that sets values without firing, used
 * for backward passes and for going back to the start.
 */
#include "platform/engine/TweenState.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Runtime.h"

namespace engine {

void TweenState::Add(Item item) {
  duration = std::max(duration, item.at + (item.tween ? item.tween->TotalDuration() : 0));
  // The search begins behind the items already taken, so an item added during play never shifts
  // the indices in running_. The tolerance lets times that are nearly equal keep the order added.
  const auto place = std::upper_bound(items_.begin() + nextItem_, items_.end(), item.at + kTimeTolerance,
                                      [](double at, const Item& other) { return at < other.at; });
  items_.insert(place, std::move(item));
}

void TweenState::Call(const std::function<void()>& callback) const {
  // A copy, because the callback may add to the sequence that holds it.
  if (callback) RunLogged(owner.Get(), std::function(callback));
}

void TweenState::AdvanceTo(double elapsed) {
  elapsed_ = std::max(elapsed_, elapsed);
  if (!IsActive() || elapsed_ + kTimeTolerance < delay) return;
  if (!std::exchange(started_, true)) {
    Call(onStart);
    if (IsActive() && !std::exchange(knowsStartValue_, true)) Call(begin);
  }
  // One round for each pass reached. With delay 1, duration 2 and 3 loops, 6 seconds play two
  // whole passes and 1 second of the third.
  while (IsActive()) {
    const double time = elapsed_ - delay - pass_ * duration;
    const bool passEnds = time + kTimeTolerance >= duration;
    PlayPass(passEnds ? duration : std::max(time, 0.0));
    if (!passEnds || !IsActive()) return;

    // A pass without length ends the tween whatever its loops, or this would go round forever.
    if (duration <= 0 || (loops != kLoopForever && pass_ + 1 >= loops)) {
      complete = true;
      return Call(onComplete);
    }
    // A backward pass needs no rewinding, as it only shows values.
    if (!RunsBackwards(++pass_)) {
      ShowPass(0);
      RewindItems();
    }
  }
}

float TweenState::Progress(double time) const {
  return ApplyEase(ease, duration > 0 ? static_cast<float>(time / duration) : 1);
}

double TweenState::TimeLinePosition(double time) const {
  // Curves that overshoot are held within the line, so nothing is played beyond its ends.
  return ease == Ease::Linear ? time : duration * std::clamp(Progress(time), 0.f, 1.f);
}

void TweenState::PlayPass(double time) {
  if (RunsBackwards(pass_)) return ShowPass(duration - time);
  if (pose) return ShowPass(time);
  PlayItems(TimeLinePosition(time));
}

// Goes from one start or end to the next, so that a long frame sees what many short ones would have.
void TweenState::PlayItems(double position) {
  // Each round goes to the next start or end. If a tween lasts from 0 to 2 and a callback waits at
  // 2, one frame to 5 stops at 0 to take the tween, at 2 to finish it and then fire the callback,
  // and then at 5.
  while (IsActive()) {
    double next = nextItem_ < items_.size() ? items_[nextItem_].at : std::numeric_limits<double>::infinity();
    for (const std::size_t i : running_) {
      const Item& item = items_[i];
      if (item.tween->loops != kLoopForever) next = std::min(next, item.at + item.tween->TotalDuration());
    }
    const bool reached = next <= position + kTimeTolerance;
    const double now = reached ? next : position;

    for (std::size_t i = 0; i < running_.size() && IsActive(); ++i) {
      const Item& item = items_[running_[i]];
      item.tween->AdvanceTo(now - item.at);
    }
    std::erase_if(running_, [&](std::size_t i) { return !items_[i].tween->IsActive(); });
    if (!reached || !IsActive()) return;

    if (nextItem_ < items_.size() && items_[nextItem_].at <= now + kTimeTolerance) {
      // Counted before the call, so that what the callback adds lands behind it.
      const std::size_t i = nextItem_++;
      if (items_[i].tween) running_.push_back(i);
      Call(items_[i].callback);
    }
  }
}

// Sets the values of a moment within one pass, and fires nothing.
void TweenState::ShowPass(double time) {
  if (pose) {
    if (knowsStartValue_ && owner && !killed) RunLogged(owner.Get(), [&] { pose(Progress(time)); });
    return;
  }
  const double position = TimeLinePosition(time);
  // Where several tweens set the same value, the order decides: those still to come are put at
  // their start, latest first, and those begun then overwrite them, latest last.
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].tween && items_[i].at > position) items_[i].tween->Show(0);
  }
  for (const Item& item : items_) {
    if (item.tween && item.at <= position) item.tween->Show(position - item.at);
  }
}

void TweenState::Show(double elapsed) {
  const double time = std::clamp(elapsed, delay, TotalDuration()) - delay;
  // With duration 2 and 3 loops, time 3.5 lies 1.5 into pass 1, which a yoyo shows at 0.5. The
  // limit keeps time 6 at the end of pass 2 instead of in a fourth pass.
  const int pass = duration > 0 ? std::min(static_cast<int>(time / duration), std::max(loops, 1) - 1) : 0;
  const double within = time - pass * duration;
  ShowPass(RunsBackwards(pass) ? duration - within : within);
}

void TweenState::RewindItems() {
  nextItem_ = 0;
  running_.clear();
  for (const Item& item : items_) {
    if (!item.tween) continue;
    TweenState& child = *item.tween;
    child.elapsed_ = 0;
    child.pass_ = 0;
    child.started_ = child.complete = false;
    child.RewindItems();
  }
}

void TweenState::Kill() {
  // A finished tween stays complete and does not count as killed.
  if (!complete) killed = true;
  for (const Item& item : items_) {
    if (item.tween) item.tween->Kill();
  }
}

void TweenState::Release() {
  Kill();
  onStart = onComplete = begin = nullptr;
  pose = nullptr;
  running_.clear();
  nextItem_ = 0;
  for (const Item& item : std::exchange(items_, {})) {
    if (item.tween) item.tween->Release();
  }
}

void TweenScheduler::KillAll(Slot owner) {
  // This only marks them; Run takes them off the list later.
  for (const auto& tween : tweens_) {
    if (tween->owner && tween->owner->slot() == owner && !tween->nested) tween->Kill();
  }
}

void TweenScheduler::StartNew() {
  // Tweens that take no time can make each other without end; past this many, the rest wait for the next
  // frame.
  constexpr std::size_t kMostChained = 10'000;
  const std::size_t limit = tweens_.size() + kMostChained;
  // The size is read anew each round, because starting a tween may add more.
  while (firstNew_ < std::min(tweens_.size(), limit)) {
    TweenState& tween = *tweens_[firstNew_++];
    if (!tween.nested && !tween.paused) tween.AdvanceTo(0);
  }
}

void TweenScheduler::Run(double deltaTime) {
  // Those made earlier in this frame begin now, and have no share in the time that has passed.
  for (std::size_t i = 0; i < firstNew_; ++i) {
    TweenState& tween = *tweens_[i];
    if (tween.nested || tween.paused) continue;
    tween.AdvanceTo(tween.elapsed() + deltaTime);
  }
  StartNew();

  // The unstarted ones stand at the end, so the mark is counted back from there: with 12 listed, 2
  // of them unstarted, and 3 started ones removed, it moves from 10 to 7.
  const std::size_t unstarted = tweens_.size() - firstNew_;
  std::erase_if(tweens_, [](const auto& tween) {
    if (tween->nested) return true;
    if (tween->IsActive()) return false;
    tween->Release();
    return true;
  });
  firstNew_ = tweens_.size() - std::min(unstarted, tweens_.size());
}

void TweenScheduler::Clear() {
  for (const auto& tween : std::exchange(tweens_, {})) tween->Release();
  firstNew_ = 0;
}

}  // namespace engine
