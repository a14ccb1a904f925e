#include "framework/ui/UprightText.h"

#include <cmath>
#include <numbers>

namespace Dervanto {
namespace {

// How far past the vertical a text goes before it turns: the cosine of 100 degrees.
constexpr float kLeeway = 0.17f;

}  // namespace

void UprightText::Arrange() {
  Transform& transform = object().transform;
  const float own = transform.rotation - (turned_ ? 180.f : 0.f);
  const float around = object().parent() ? object().parent()->WorldRotation() : 0.f;
  const float reading = std::cos((around + own) * std::numbers::pi_v<float> / 180);
  if (turned_ ? reading > kLeeway : reading < -kLeeway) turned_ = !turned_;
  transform.rotation = own + (turned_ ? 180.f : 0.f);
}

}  // namespace Dervanto
