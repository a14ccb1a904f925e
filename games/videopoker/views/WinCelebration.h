// The sound and the fountain of coins that greet a win, both in proportion to it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/Dervanto.h"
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
  Handle<AudioSource> smallSound;
  Handle<AudioSource> bigSound;
  Handle<AudioSource> jackpotSound;

  void Play(Size size);
  void Stop();

 private:
  void OnDisable() override { Stop(); }
  void Throw(int index, double delay, float reach);
  void Shine(double seconds);
};

}  // namespace Dervanto
