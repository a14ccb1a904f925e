// Sound sources and the mixer.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Host.h"

namespace engine {

inline void PlaySound(std::string_view clip, float volume = 1) {
  if (!clip.empty()) GetHost().audio.Play(clip, AudioGroup::Sound, volume, false);
}

class AudioSource : public Component {
 public:
  explicit AudioSource(std::string clip = "") : clip(std::move(clip)) {}

  std::string clip;
  AudioGroup group = AudioGroup::Sound;
  float volume = 1;
  bool loop = false;
  bool playOnStart = false;

  // From the start, ending an earlier play of the clip.
  void Play();
  // Over whatever is playing.
  void PlayOneShot() const;
  void Stop();

 private:
  void Start() override;
  void OnDisable() override;
};

// Its parameters are "MusicVolume" and "SoundVolume", in decibels.
class AudioMixer : public Component {
 public:
  // False for any other parameter.
  bool SetFloat(std::string_view parameter, float decibels);
};

}  // namespace engine
