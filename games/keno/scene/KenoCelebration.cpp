#include "games/keno/scene/KenoCelebration.h"

#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

using Size = WinCelebration::Size;

constexpr int kHugeWinFactor = 100;

std::string Credits(int credits) { return FormatGrouped(credits) + " CREDITS"; }

}  // namespace

void KenoCelebration::OnRoundWon(int credits, int creditsBet) {
  const Size size = WinCelebration::SizeOf(credits, creditsBet, credits >= kHugeWinFactor * creditsBet);
  coins->Play(size);
  if (size == Size::Consolation) consolationSound->Play();
  if (size == Size::Big) ShowBanner("BIG WIN!", Credits(credits), 1.1);
  if (size == Size::Jackpot) ShowBanner("HUGE WIN!", Credits(credits), 3);
}

void KenoCelebration::OnBonusStarted(int freeRounds) {
  bonusSound->Play();
  ShowBanner("BONUS!", fmt::format("{} FREE ROUNDS", freeRounds), 1.3);
}

void KenoCelebration::OnBonusEnded(int credits) {
  if (credits == 0) return;
  coins->Play(Size::Big);
  ShowBanner("BONUS PAID!", Credits(credits), 1.6);
}

void KenoCelebration::ShowBanner(std::string headlineText, std::string detailText, double seconds) {
  showing_.Kill();
  headline->SetText(std::move(headlineText));
  detail->SetText(std::move(detailText));
  banner->SetScale(0);
  banner->SetActive(true);
  showing_ = Sequence(*this)
                 .Append(tween::Scale(*banner, 1, 0.3).SetEase(Ease::OutBack))
                 .AppendInterval(seconds)
                 .Append(tween::Scale(*banner, 0, 0.2).SetEase(Ease::InBack))
                 .AppendCallback([this] { banner->SetActive(false); });
}

}  // namespace Dervanto
