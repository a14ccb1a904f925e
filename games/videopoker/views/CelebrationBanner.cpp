/*
 * Pops a sign up, holds it for the given seconds and shrinks it away, about half a second longer
 * in all.
 */
#include "games/videopoker/views/CelebrationBanner.h"

#include "platform/engine/Text.h"

namespace Dervanto {

void CelebrationBanner::Show(std::string headlineText, std::string detailText, double seconds) {
  // The old sequence must go first, or its last step would hide the sign in the middle of the new
  // message.
  showing_.Kill();
  headline->SetText(std::move(headlineText));
  detail->SetText(std::move(detailText));
  sign->SetScale(0);
  sign->SetActive(true);
  showing_ = Sequence(*this)
                 .Append(tween::Scale(*sign, 1, 0.3).SetEase(Ease::OutBack))
                 .AppendInterval(seconds)
                 .Append(tween::Scale(*sign, 0, 0.2).SetEase(Ease::InBack))
                 .AppendCallback([this] { sign->SetActive(false); });
}

void CelebrationBanner::ShowCredits(std::string headlineText, std::int64_t credits, double seconds) {
  Show(std::move(headlineText), FormatGrouped(credits) + " CREDITS", seconds);
}

}  // namespace Dervanto
