/*
 * Turns the results of rounds and bonuses into sounds, coins and banners, keeping nothing between
 * calls.
 */
#include "games/keno/scene/KenoCelebration.h"

namespace Dervanto {
namespace {

using Size = WinCelebration::Size;

constexpr int kHugeWinFactor = 100;

}  // namespace

void KenoCelebration::OnRoundWon(int credits, int creditsBet) {
  // With 4 credits bet, a win of 400 is passed as huge and one of 399 is not.
  const Size size = WinCelebration::SizeOf(credits, creditsBet, credits >= kHugeWinFactor * creditsBet);
  coins->Announce(size, credits);
  if (size == Size::Consolation) consolationSound->Play();
}

void KenoCelebration::OnBonusStarted(int freeRounds) {
  bonusSound->Play();
  coins->banner->Show("BONUS!", fmt::format("{} FREE ROUNDS", freeRounds), 1.3);
}

void KenoCelebration::OnBonusEnded(int credits) {
  // A bonus that added nothing ends without coins or a banner.
  if (credits == 0) return;
  coins->Play(Size::Big);
  coins->banner->ShowCredits("BONUS PAID!", credits, 1.6);
}

}  // namespace Dervanto
