/*
 * Builds the parts of a win celebration and joins them in one WinCelebration component. The caller
 * makes the rays first with AddWinRays, places them where it likes, and passes them to
 * AddWinCelebration. That adds the fountain, its three sounds and the banner, and stores each in
 * the component's fields.
 */
#include "app/widgets/Celebration.h"

#include "app/theme/Theme.h"

namespace Dervanto {
namespace {

CelebrationBanner& AddBanner(Object& parent, const Where& where) {
  const Box face{.top = theme::kViolet,
                 .bottom = theme::kNight,
                 .radius = 30,
                 .border = theme::kGold,
                 .borderWidth = 4,
                 .gloss = 0.08f,
                 .shadow = 6};
  auto& banner = AddObject(parent, "BannerHolder", where).Add<CelebrationBanner>();
  Object& sign = theme::Picture(banner.object(), "Banner", face, At(0, 0, 440, 150)).object();
  banner.headline = theme::Title(sign, "Headline", "", 62, At(0, 24, 390, 76));
  banner.detail = theme::Text(sign, "Detail", "", 34, At(0, -38, 390, 44));
  for (const float side : {-1.f, 1.f}) {
    // Mirrors the two stars: the left one is at -212 and turned by 16, the right one at 212 and
    // turned by -16. Both reach 24 past the sign's side and 19 above its top.
    theme::Icon(sign, "star", At(side * 212, 62, 64, 64)).object().transform.rotation = -side * 16;
  }
  // Only the sign is switched off. The holder with the CelebrationBanner stays active and keeps a
  // reference to the sign, through which it can be shown.
  sign.SetActive(false);
  banner.sign = sign;
  return banner;
}

}  // namespace

Image& AddWinRays(Object& parent, float diameter) {
  Image& rays = theme::Icon(parent, "rays", At(0, 0, diameter, diameter));
  rays.color = theme::kGold.WithAlpha(0);
  return rays;
}

WinCelebration& AddWinCelebration(Object& parent, Image& rays, const Where& fountainPlace,
                                  const Where& bannerPlace) {
  Object& fountain = AddObject(parent, "Fountain", fountainPlace);
  auto& celebration = fountain.Add<WinCelebration>();
  celebration.coin = Art{"coin"};
  celebration.sparkle = Art{"sparkle"};
  celebration.rays = rays;
  celebration.smallSound = fountain.Add<AudioSource>("win_small");
  celebration.bigSound = fountain.Add<AudioSource>("win_big");
  celebration.jackpotSound = fountain.Add<AudioSource>("jackpot");
  celebration.banner = AddBanner(parent, bannerPlace);
  return celebration;
}

}  // namespace Dervanto
