#include "framework/ui/Effects.h"

namespace Dervanto {

void CTAButton::Start() {
  if (!button) return;
  Object& target = button->object();
  const Vec2 rest = target.transform.scale;
  Sequence(*this)
      .AppendInterval(interval)
      .Append(tween::Scale(target, originalScalepunchScale, growDuration))
      .Append(tween::Scale(target, rest, shrinkDuration).SetEase(Ease::OutBack))
      .SetLoops(kLoopForever);
}

void SparkleAnimation::OnEnable() {
  if (!image) return;
  // An interrupted sparkle ends first, or its half-turned pose would be taken for the resting one.
  tween_.Complete();
  Object& star = image->object();
  startPosition = star.transform.anchoredPosition;
  startRotation = star.transform.rotation;
  star.SetScale(0);
  // One schedule only: a screen is enabled at every visit, and they would pile up.
  schedule_.Cancel();
  schedule_ = InvokeRepeating(firstTime, repeatInterval, [this] { Sparkle(); });
}

void SparkleAnimation::Sparkle() {
  if (!IsActiveAndEnabled() || !image) return;
  Object& star = image->object();
  const float half = sparkeDuration / 2;
  tween_ = Sequence(*this)
               .Insert(0, tween::Scale(star, 1.f, half))
               .Insert(0, tween::Rotate(star, startRotation + 60, sparkeDuration).SetEase(Ease::InQuad))
               .Insert(half, tween::Scale(star, 0.f, half).SetEase(Ease::InQuad))
               .AppendCallback([this] {
                 if (!image) return;
                 image->object().transform.anchoredPosition = startPosition;
                 image->object().transform.rotation = startRotation;
               });
}

void ButtonSheen::Start() {
  if (!sheen) return;
  start_ = sheen->object().LocalPosition();
  BeginAnimation();
}

void ButtonSheen::BeginAnimation() {
  CeaseAnimation();
  schedule_ = InvokeRepeating(startTime, frequency, [this] { Sweep(); });
}

void ButtonSheen::CeaseAnimation() {
  schedule_.Cancel();
  if (sheen) sheen->object().SetLocalPosition({start_.x, 0});
}

void ButtonSheen::Sweep() {
  if (!IsActiveAndEnabled() || !sheen) return;
  sheen->object().SetLocalPosition({start_.x, 0});
  Sequence(*this)
      .Append(tween::MoveLocalX(sheen->object(), -start_.x, duration).SetEase(Ease::InQuad))
      .AppendCallback([this] {
        if (sheen) sheen->object().SetLocalPosition(start_);
      });
}

// The height is measured from the object's anchor, so that it stays right when the window is resized.
void BouncyGraphic::OnCreate() { startingPostition = object().transform.anchoredPosition.y; }

void BouncyGraphic::OnEnable() {
  const auto pose = [this, shown = startingPostition](float t) mutable {
    float& y = object().transform.anchoredPosition.y;
    // A height that it did not set itself is a new resting place, as when the window has turned.
    if (y != shown) startingPostition = y;
    shown = y = startingPostition + distance * t;
  };
  tween_ = Sequence(*this).Append(tween::Custom(
      *this, period, [] {}, pose));
  tween_.SetLoops(loops, LoopType::Yoyo);
}

void BouncyGraphic::OnDisable() {
  tween_.Kill();
  object().transform.anchoredPosition.y = startingPostition;
}

void ParallaxBackground::Update() {
  if (!scrollView) return;
  const float x = Lerp(originalPosition.x, scrollView->object().WorldPosition().x, BackgroundSpeedRatio);
  object().SetWorldPosition({x, object().WorldPosition().y});
}

}  // namespace Dervanto
