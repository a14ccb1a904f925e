// The game's sounds. All are in the key of C, so that they agree with each other and with the music.
#pragma once

#include <span>

#include "tools/sounds/Synth.h"

namespace sounds {

struct Clip {
  const char* name;
  double loudness;  // See Track::SetLoudness.
  void (*compose)(Track&);
};

std::span<const Clip> Clips();

// A lounge tune whose end runs into its beginning.
void ComposeMusic(Track& track);

}  // namespace sounds
