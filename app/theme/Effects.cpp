#include "app/theme/Effects.h"

#include "platform/engine/Animator.h"

namespace theme {

Dervanto::ButtonSheen& Sheen(Object& target, float firstAfter) {
  // The clip is square, so it keeps clear of rounded corners.
  Object& window = AddObject(target, "Sheen", Fill(5, 3, 5, 3));
  window.Add<Clip>();
  // The sweep runs on a track of fixed size that is stretched over the target, whatever size that takes.
  constexpr float kTrack = 100;
  Object& track = AddObject(window, "Track", At(0, 0, kTrack, kTrack));
  window.Add<SizeWatcher>([&track](Vec2 size) { track.transform.scale = size / kTrack; });

  auto& sheen = window.Add<Dervanto::ButtonSheen>();
  sheen.sheen = Icon(track, "sheen", At(-0.75f * kTrack, 0, kTrack / 2, kTrack));
  sheen.sheen->color.a = 0.55f;
  sheen.duration = 0.9f;
  sheen.startTime = firstAfter;
  return sheen;
}

Dervanto::SparkleAnimation& Sparkle(Object& parent, const Where& where, float firstAfter) {
  Object& spot = AddObject(parent, "Sparkle", where.OrSized({40, 40}));
  auto& sparkle = spot.Add<Dervanto::SparkleAnimation>();
  sparkle.image = Icon(spot, "sparkle", Fill());
  sparkle.firstTime = firstAfter;
  sparkle.sparkeDuration = 1.2f;
  return sparkle;
}

Dervanto::BouncyGraphic& Bounce(Object& target, float distance) {
  auto& bounce = target.Add<Dervanto::BouncyGraphic>();
  bounce.distance = distance;
  bounce.loops = kLoopForever;
  return bounce;
}

Dervanto::CTAButton& Pulse(Button& button) {
  auto& pulse = button.object().Add<Dervanto::CTAButton>();
  pulse.button = button.object().Get<Image>();
  pulse.originalScalepunchScale = 1.06f;
  pulse.interval = 2.5f;
  return pulse;
}

Dervanto::AnimationHandler& Wiggle(Object& target) {
  auto& handler = target.Add<Dervanto::AnimationHandler>();
  handler.loopDelay = 3;
  const auto shake = [&target, &handler](Sequence clip) {
    clip.AppendCallback([&handler] { handler.OnAnimationBegan(); });
    // A wide object turns less, so that its ends stay clear of its neighbours.
    const float most = std::min(12.f, 600 / std::max(target.Size().x, 1.f));
    for (const float swing : {1.f, -1.f, 0.7f, -0.4f, 0.f}) {
      clip.Append(tween::RotateLocal(target, most * swing, 0.09).SetEase(Ease::InOutSine));
    }
    clip.AppendCallback([&handler] { handler.OnAnimationEnded(); });
  };
  target.GetOrAdd<Animator>().AddClip("Wiggle", shake, handler.variableName);
  return handler;
}

}  // namespace theme
