/*
 * Sizes a win against its cost and plays matching effects as tweens: a sound, thrown coins,
 * turning rays and a scale pulse. Play begins with Stop, so a new celebration replaces the last
 * one instead of stacking on it. The Size value indexes the fountain table and sets the number of
 * beats, so the enum must stay in rising order.
 */
#include "games/videopoker/views/WinCelebration.h"

#include <array>
#include <cmath>

#include "platform/ui/Placement.h"

namespace Dervanto {
namespace {

// SizeOf divides the win rather than multiplying the cost, which can't overflow: at a cost of 20,
// 100 / 5 = 20 is Big, while 99 / 5 = 19 is Small.
constexpr std::int64_t kBigWinFactor = 5;
constexpr double kFlightTime = 1.2;

struct Fountain {
  int coins;
  double seconds;  // Over which they are thrown.
  float reach;
};
constexpr std::array<Fountain, 4> kFountains{{{0, 0, 0}, {12, 0.25, 210}, {48, 1.4, 380}, {140, 5, 520}}};

// An even scatter over 0 to 1. Drawing on the random source would let the effects change a seeded shuffle.
float Scatter(int index, float step) { return std::fmod(static_cast<float>(index + 1) * step, 1.f); }

}  // namespace

WinCelebration::Size WinCelebration::SizeOf(std::int64_t win, std::int64_t cost, bool jackpot) {
  if (jackpot) return Size::Jackpot;
  if (win / kBigWinFactor >= cost) return Size::Big;
  return win >= cost ? Size::Small : Size::Consolation;
}

void WinCelebration::Play(Size size) {
  Stop();
  const Handle<AudioSource> sound = size == Size::Jackpot ? jackpotSound
                                    : size == Size::Big   ? bigSound
                                                          : smallSound;
  if (sound && size != Size::Consolation) sound->Play();

  const Fountain& fountain = kFountains[static_cast<int>(size)];
  for (int i = 0; i < fountain.coins; ++i) Throw(i, fountain.seconds * i / fountain.coins, fountain.reach);
  // The last coin leaves just before fountain.seconds is up, so the added flight time keeps the
  // rays going until it is gone; Big gets 1.4 + 1.2 = 2.6 seconds.
  if (rays && size >= Size::Big) Shine(fountain.seconds + kFlightTime);

  // Each beat is two loops, out and back, so the scale ends at 1.
  const int beats = 1 + static_cast<int>(size);
  tween::Custom(
      *this, 0.18, [] {},
      [this](float t) {
        for (const Handle<Object>& target : pulse) target->SetScale(1 + 0.14f * t);
      })
      .SetLoops(2 * beats, LoopType::Yoyo);
}

void WinCelebration::Announce(Size size, std::int64_t credits) {
  Play(size);
  if (size == Size::Big) banner->ShowCredits("BIG WIN!", credits, 1.1);
  if (size == Size::Jackpot) banner->ShowCredits("HUGE WIN!", credits, 3);
}

void WinCelebration::Stop() {
  KillTweens(*this);
  object().DestroyChildren();
  if (rays) rays->color.a = 0;
  for (const Handle<Object>& target : pulse) {
    if (target) target->SetScale(1);
  }
}

void WinCelebration::Throw(int index, double delay, float reach) {
  Object& piece = AddObject(object(), "Coin", At(0, 0, 44, 44));
  // Starts transparent, or a delayed coin would show at the centre before its turn.
  Image& image = piece.Add<Image>(index % 3 == 2 ? sparkle : coin, Color::White().WithAlpha(0));
  const float sideways = (2 * Scatter(index, 0.618034f) - 1) * reach * 1.2f;
  const float height = (0.45f + 0.55f * Scatter(index, 0.754878f)) * reach;
  tween::Custom(
      piece, kFlightTime, [] {},
      [&piece, &image, sideways, height, index](float t) {
        // Peaks at exactly height when t is about 0.45 and ends 0.44 of height below the start.
        piece.transform.anchoredPosition = {sideways * t, height * t * (4.4f - 4.84f * t)};
        piece.transform.scale = {0.35f + 0.65f * std::abs(std::cos(9 * t + static_cast<float>(index))), 1};
        image.color.a = std::min({1.f, 12 * t, 5 * (1 - t)});
      })
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnComplete([&piece] { piece.Destroy(); });
}

void WinCelebration::Shine(double seconds) {
  tween::Custom(
      *this, seconds, [] {},
      [this, seconds](float t) {
        // Scaling by seconds keeps the turning speed the same for any duration.
        rays->object().transform.rotation = -25 * static_cast<float>(seconds) * t;
        rays->color.a = std::min({0.8f, 8 * t, 4 * (1 - t)});
      })
      .SetEase(Ease::Linear);
}

}  // namespace Dervanto
