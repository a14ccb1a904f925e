// The prize wheel. It sits on the object that turns; wedge 0 starts under the pointer and the rest follow
// clockwise. A spin ramps up, runs freely until Stop, slows onto the chosen wedge, settles, and reports that
// wedge's value once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"

namespace Dervanto {

class WheelBonusCore : public Component {
 public:
  using ResultCallback = std::function<void(std::int64_t value)>;
  using TemplateCallback = std::function<void(const Template& wedge)>;

  std::vector<Color> wedgeIndexColors;
  std::vector<int> wheelValues;  // One for each wedge.

  // In seconds and degrees.
  float rampUpTime = 1;
  float rampUpTargetAngle = 180;
  float wheelStopAnglePad = 180;  // The angle over which it slows down.
  float excessVelocityScale = 1;  // A factor on its speed meanwhile.
  float rampDownSectionsDelta = 6;
  bool horizontalDisplay = false;
  float DefaultAngle = 0;  // The rotation that puts the middle of wedge 0 under the pointer.
  float wheelStartOffsetAngle = 4.5f;

  // What a kind of wheel supplies.

  virtual void setWedgeIndexColors() = 0;
  virtual void setWheelValues() = 0;
  virtual Vec2 getGlintOffset() = 0;
  virtual void GetWedgeTemplate(int /*index*/, const TemplateCallback& callback) { callback({}); }
  // The wedge is none when there was no template for it.
  virtual void ApplyTreatmentToWedgeAtIndex(Object* /*wedge*/, int /*index*/) {}
  virtual Routine BuildDecor() { co_await NextFrame(); }
  virtual void updateWedgeColor(int index) = 0;
  virtual int GetResultWedge() = 0;

  Routine BuildWheel();
  const std::vector<Handle<Object>>& WheelPiecesReference() const { return wheelPiecesReference; }
  Object* GetWedge(int index) const { return wheelPiecesReference.at(index).Get(); }

  // Ignored until the last spin has given its result.
  virtual void Spin(ResultCallback callback);
  // Only the first stop of a spin counts. During the ramp-up it waits for the ramp's end.
  void Stop() { StopAt(GetResultWedge()); }
  // The same, onto a wedge that was drawn before the spin: a wheel whose outcome is stored before it moves.
  void StopAt(int index);
  virtual Routine StopSpinAtWedgeIndex(int index);
  bool IsSpinning() const { return isSpinning; }
  // Abandons the spin, without a result.
  void SetStatusStopped();
  // Puts the middle of that wedge under the pointer, at once and once built: a wheel that has stopped there
  // in an earlier run.
  void RestOn(int index);

  // The rotation since the spin began.
  float currentAngle() const { return _currentAngle; }
  void SetCurrentAngle(float degrees) { _currentAngle = degrees; }

  // The provider says how far the wheel turns as it settles; the wheel never lets that leave the wedge.
  void setRotateBackRequest(std::function<float()> provider) { requestRotateBackValue = std::move(provider); }

  // Makes that wedge's colour white, and gives its old colour to the wedge that was marked before.
  void SetMaxWedgeColor(int largestIndex);
  virtual Routine updateDisplayValues(std::vector<std::string> values, bool shouldShowEffects);
  virtual Routine IdlePass();

 protected:
  // Routines end with the object's activity, and a spin with them.
  void OnDisable() override { SetStatusStopped(); }

 private:
  Routine SpinUp();
  Routine SlowOnto(int index);
  Routine Settle();
  void TurnTo(float angle);
  float WedgeAngle() const { return 360.f / static_cast<float>(wheelValues.size()); }
  float KeptInWedge(float turn) const;

  std::vector<Handle<Object>> wheelPiecesReference;
  std::function<float()> requestRotateBackValue;
  ResultCallback resultCallback;
  RoutineHandle spinRoutine_;
  RoutineHandle stopRoutine_;
  float offsetAngle = 0;  // The rotation when the spin began.
  float _currentAngle = 0;
  std::optional<float> restingRotation_;
  float wedgeMiddle_ = 0;  // The currentAngle that has the chosen wedge's middle under the pointer.
  float rotationalVelocity_ = 0;
  double lastTime = 0;
  double idleTime_ = 0;
  int lastLargestSlice = 0;
  bool isSpinning = false;
  bool stopping = false;
};

}  // namespace Dervanto
