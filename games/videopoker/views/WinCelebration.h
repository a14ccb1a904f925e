// The sound, the fountain of coins and the banner that greet a win, all in proportion to it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/Dervanto.h"
#include "games/videopoker/views/CelebrationBanner.h"
#include "platform/engine/Audio.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// The coins rise from the centre of its object.
class WinCelebration : public Component {
 public:
  enum class Size { Consolation, Small, Big, Jackpot };
  // A multi-hand round often pays less than it cost, and that is no cause for a fanfare.
  static Size SizeOf(std::int64_t win, std::int64_t cost, bool jackpot);

  Sprite coin;
  Sprite sparkle;
  Handle<Image> rays;                 // Transparent at rest; turns and glows for a big win.
  std::vector<Handle<Object>> pulse;  // These swell and settle.
  Handle<CelebrationBanner> banner;
  Handle<AudioSource> smallSound;
  Handle<AudioSource> bigSound;
  Handle<AudioSource> jackpotSound;

  void Play(Size size);
  // Plays, and names a big win on the banner.
  void Announce(Size size, std::int64_t credits);
  void Stop();

 private:
  void OnDisable() override { Stop(); }
  void Throw(int index, double delay, float reach);
  void Shine(double seconds);
};

}  // namespace Dervanto
