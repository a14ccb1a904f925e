/*
 * Builds a wheel of wedges and spins it onto a chosen one. Spin starts SpinUp, which ramps up and
 * then turns at a steady speed until StopAt starts StopSpinAtWedgeIndex; that waits for SpinUp to
 * end, runs SlowOnto and Settle, and hands the wedge's value to the callback. The routines share
 * _currentAngle, in degrees from where the spin began and not wrapped, and lastTime, from which
 * the next step is measured. isSpinning and stopping decide which calls take effect.
 */
#include "framework/ui/WheelBonusCore.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"

namespace Dervanto {
namespace {

// The ramp's last frame can fall a hair before its end; a speed measured over that would be rounding noise.
constexpr float kShortestSample = 1.f / 240;
// The share of a wedge, at each of its edges, where the pointer may not rest.
constexpr float kEdgeMargin = 1.f / 12;
constexpr float kSettleSecondsPerDegree = 1.6f / 9;
// The wheel must arrive however it is tuned.
constexpr float kLeastDegreesPerSecond = 1;

float Since(double time) { return static_cast<float>(Time() - time); }

}  // namespace

Routine WheelBonusCore::BuildWheel() {
  setWedgeIndexColors();
  setWheelValues();
  StartRoutine(IdlePass());

  for (int index = 0; index < std::ssize(wheelValues); ++index) {
    GetWedgeTemplate(index, [this, index](const Template& wedgeTemplate) {
      Object* wedge = wedgeTemplate ? &wedgeTemplate.Instantiate(object()) : nullptr;
      if (wedge) {
        wedge->SetLocalPosition({});
        wedge->SetScale(1);
        // Wedges are laid out backwards, so turning the wheel forwards by the same product brings
        // a wedge to where wedge 0 stood: at 45 degrees a wedge, wedge 2 lies at -90 and needs
        // +90. RestOn and SlowOnto count on this.
        wedge->transform.rotation = -WedgeAngle() * static_cast<float>(index);
        wheelPiecesReference.push_back(wedge);
      }
      ApplyTreatmentToWedgeAtIndex(wedge, index);
    });
  }
  co_await BuildDecor();
  // A spin begun during the build keeps its angle, and a RestOn made meanwhile wins over the
  // starting offset.
  if (!isSpinning) object().transform.rotation = restingRotation_.value_or(wheelStartOffsetAngle);
}

void WheelBonusCore::Spin(ResultCallback callback) {
  if (isSpinning) return;
  resultCallback = std::move(callback);
  spinRoutine_ = StartRoutine(SpinUp());
}

void WheelBonusCore::StopAt(int index) {
  if (isSpinning && !stopping) stopRoutine_ = StartRoutine(StopSpinAtWedgeIndex(index));
}

void WheelBonusCore::RestOn(int index) {
  if (isSpinning) return;
  restingRotation_ = WrapDegrees(DefaultAngle + WedgeAngle() * static_cast<float>(index));
  object().transform.rotation = *restingRotation_;
}

void WheelBonusCore::SetStatusStopped() {
  isSpinning = stopping = false;
  spinRoutine_.Stop();
  stopRoutine_.Stop();
}

void WheelBonusCore::TurnTo(float angle) {
  _currentAngle = angle;
  object().transform.rotation = offsetAngle + angle;
  lastTime = Time();
}

Routine WheelBonusCore::SpinUp() {
  isSpinning = true;
  offsetAngle = WrapDegrees(object().transform.rotation);
  const auto ramp = [this](float seconds) {
    return rampUpTargetAngle * ApplyEase(Ease::InBack, seconds / rampUpTime);
  };

  const double start = Time();
  TurnTo(0);
  while (Since(start) < rampUpTime) {
    TurnTo(ramp(Since(start)));
    co_await NextFrame();
  }

  // The steady speed is that of the ramp's last stretch, so the wheel does not jerk as the ramp
  // ends. If the last 0.02 s of the ramp covers 10 degrees, the speed is 500 degrees a second.
  const float sample = std::max(static_cast<float>(start + rampUpTime - lastTime), kShortestSample);
  rotationalVelocity_ = (rampUpTargetAngle - ramp(std::max(rampUpTime - sample, 0.f))) / sample;
  LogInfo("rotationalVelocity {}", rotationalVelocity_);
  // The angle and the clock are set to the ramp's exact end, so the first steady step also covers
  // the time by which this frame overran it.
  _currentAngle = rampUpTargetAngle;
  lastTime = start + rampUpTime;

  while (!stopping) {
    TurnTo(_currentAngle + rotationalVelocity_ * Since(lastTime));
    co_await NextFrame();
  }
}

Routine WheelBonusCore::StopSpinAtWedgeIndex(int index) {
  if (!isSpinning || stopping) co_return;
  LogInfo("stop at wedge {}", index);
  const int value = wheelValues.at(index);
  stopping = true;

  // The spin hands over on its next step, or at the end of its ramp.
  while (spinRoutine_.IsRunning()) co_await NextFrame();
  co_await SlowOnto(index);
  co_await Settle();

  // Cleared before the callback runs, so that it may call Spin again and store a new callback.
  isSpinning = stopping = false;
  if (const ResultCallback callback = std::exchange(resultCallback, {})) callback(value);
}

Routine WheelBonusCore::SlowOnto(int index) {
  const float direction = rotationalVelocity_ < 0 ? -1 : 1;
  const float fullSpeed = std::max(std::abs(rotationalVelocity_), kLeastDegreesPerSecond);
  const float jitter = RandomFloat(0, WedgeAngle() / 3);
  const float spot = RandomInt(0, 10) % 2 == 0 ? jitter : -jitter;

  // The first time round that leaves room to slow down in.
  const float dial = DefaultAngle + WedgeAngle() * static_cast<float>(index) + spot;
  // Going forwards with offsetAngle 0, _currentAngle 730, a pad of 90 and a dial of 130, slowing
  // starts from 820; 130 - 820 wraps to 30, so the target is 730 + 90 + 30 = 850, which is 130
  // after two full turns.
  const float slowingFrom = offsetAngle + _currentAngle + direction * wheelStopAnglePad;
  const float target =
      _currentAngle + direction * (wheelStopAnglePad + WrapDegrees(direction * (dial - slowingFrom)));
  wedgeMiddle_ = target - spot;

  for (float left; (left = direction * (target - _currentAngle)) > 1;) {
    const float share =
        left > wheelStopAnglePad ? 1 : std::min(excessVelocityScale * left / wheelStopAnglePad, 1.f);
    // Within the pad the speed falls with the distance left: at a scale of 1, half the pad leaves
    // half the speed.
    const float speed = std::max(fullSpeed * share, kLeastDegreesPerSecond);
    rotationalVelocity_ = direction * speed;
    // A long frame must not carry the wheel past its target.
    TurnTo(_currentAngle + direction * std::min(speed * Since(lastTime), left));
    co_await NextFrame();
  }
}

Routine WheelBonusCore::Settle() {
  const bool hasFlap = static_cast<bool>(requestRotateBackValue);
  const float turn = KeptInWedge(hasFlap ? requestRotateBackValue() : 2);
  // A flap's turn that is clamped to 0 gives 0 seconds, which skips the loop and its division.
  const float seconds = hasFlap ? std::abs(turn) * kSettleSecondsPerDegree : 0.5f;
  const float from = _currentAngle;
  LogInfo("slowing wheel tween {}", offsetAngle + from + turn);

  for (const double start = Time(); Since(start) < seconds;) {
    TurnTo(from + turn * ApplyEase(Ease::OutBounce, Since(start) / seconds));
    co_await NextFrame();
  }
  TurnTo(from + turn);
}

// With a wedge of 48 degrees the reach is 48 * 5/12 = 20, so if the middle lies 10 ahead, the turn
// is held between -10 and 30.
float WheelBonusCore::KeptInWedge(float turn) const {
  const float reach = WedgeAngle() * (0.5f - kEdgeMargin);
  const float toMiddle = wedgeMiddle_ - _currentAngle;
  return std::clamp(turn, toMiddle - reach, toMiddle + reach);
}

// White moves to the new largest wedge, whose old colour goes to the wedge that was white: white,
// red, green becomes green, red, white when the largest goes from 0 to 2.
void WheelBonusCore::SetMaxWedgeColor(int largestIndex) {
  if (largestIndex == lastLargestSlice) return;
  wedgeIndexColors.at(lastLargestSlice) = std::exchange(wedgeIndexColors.at(largestIndex), Color::White());
  lastLargestSlice = largestIndex;
}

Routine WheelBonusCore::updateDisplayValues(std::vector<std::string> values, bool shouldShowEffects) {
  if (!shouldShowEffects) co_return;
  for (int index = 0; index < std::ssize(values); ++index) {
    updateWedgeColor(index);
    co_await Seconds(0.05);
  }
}

Routine WheelBonusCore::IdlePass() {
  for (float lastAngle = _currentAngle;;) {
    idleTime_ += DeltaTime();
    // The count starts again whenever the wheel has turned since the last frame, and after 5 s at
    // rest.
    if (std::exchange(lastAngle, _currentAngle) != _currentAngle || idleTime_ > 5) idleTime_ = 0;
    co_await NextFrame();
  }
}

}  // namespace Dervanto
