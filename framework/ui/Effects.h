// Decorative motion. The tweens and schedules of each effect die with it.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScrollView.h"

namespace Dervanto {

// Pulses a call-to-action button every few seconds, enabled or not.
class CTAButton : public Component {
 public:
  Handle<Image> button;
  float originalScalepunchScale = 0.98f;
  float growDuration = 0.4f;
  float shrinkDuration = 0.8f;
  float interval = 5;

 private:
  void Start() override;
};

// Grows, turns and shrinks an image that is otherwise unseen.
class SparkleAnimation : public Component {
 public:
  Handle<Image> image;
  float firstTime = 3;
  float repeatInterval = 3;
  float sparkeDuration = 2;

 private:
  void OnEnable() override;
  void Sparkle();

  Vec2 startPosition;
  float startRotation = 0;
  Timer schedule_;
  Sequence tween_;
};

// Sweeps an image from where it starts to the mirrored side of its parent.
class ButtonSheen : public Component {
 public:
  Handle<Image> sheen;
  float duration = 1.8f;
  float frequency = 5;
  float startTime = 0;

  virtual void BeginAnimation();
  // A sweep that is under way goes on.
  virtual void CeaseAnimation();

 private:
  void Start() override;
  void Sweep();

  Vec2 start_;
  Timer schedule_;
};

// Bobs its object up and down while enabled.
class BouncyGraphic : public Component {
 public:
  float distance = 50;
  float period = 0.5f;  // One way.
  int loops = 200;      // Ways, up and down counted apart.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  float startingPostition = 0;
  Sequence tween_;
};

// Follows a scroll view's object sideways by a fraction of its movement.
class ParallaxBackground : public Component {
 public:
  Handle<ScrollView> scrollView;
  float BackgroundSpeedRatio = 0.5f;

 private:
  void Start() override { originalPosition = object().WorldPosition(); }
  void Update() override;

  Vec2 originalPosition;
};

}  // namespace Dervanto
