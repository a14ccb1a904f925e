// The tray that the twenty drawn balls fall into, two to a row, the first two lowest.
#pragma once

#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/engine/Audio.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class KenoBallTray : public Component {
 public:
  // Children of `bottomPaytable`, each holding a label. They start hidden above it; their x never changes.
  std::vector<Handle<Image>> kenoBalls;
  Handle<Object> bottomPaytable;
  float KenoBallVerticalSpacingOffset = 4;
  float KenoBallFloorOffset = 32;

  bool useBallHitImage = false;  // Otherwise a ball that hit turns red.
  Sprite ballHitImage;
  Sprite ballNormalImage;

  Handle<AudioSource> dropSound;
  Handle<AudioSource> hitSound;  // These two are optional.
  Handle<AudioSource> missSound;

  // Lifts the last round's balls out of sight; once, however often it is called.
  void Reset();
  // Adds ball `index` to the round's sequence: its look and sound, then its fall at the stored speed.
  void Drop(int index, int number, bool picked, const Sequence& kenoPick);
  // Where the ball comes to rest, in the tray's own space, which holds however the window is turned.
  float RestHeight(int index) const;

 private:
  void SetLook(Image& ball, bool hit) const;

  bool ballsShown_ = false;  // Since the last Reset, so that a second one does not lift them further.
};

}  // namespace Dervanto
