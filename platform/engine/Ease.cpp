/*
 * Turns a tween's linear progress into eased progress. ApplyEase settles both ends itself, so a
 * curve starts at exactly 0 and ends at exactly 1 whatever its rounding, and progress outside that
 * range is held to it.
 */
#include <cmath>
#include <numbers>

#include "platform/engine/Tween.h"

namespace engine {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // Dips by a tenth.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller bounces, each an arc of one parabola.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // Neighbouring arcs meet at 1: at x = 2 the second gives 0.25 + 1 - 0.25 and the third 0.0625 +
  // 1 - 0.0625.
  const auto arc = [x](float peakAt, float height) { return (x - peakAt) * (x - peakAt) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.f / 4);
  if (x < 2.5f) return arc(2.25f, 1.f / 16);
  return arc(2.625f, 1.f / 64);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      // Both halves give 0.5 at the middle, so there is no jump.
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      // InBack turned about the middle, so it overshoots 1 where InBack dips below 0.
      return 1 - InBack(rest);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace engine
