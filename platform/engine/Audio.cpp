/*
 * Passes sounds to the host's audio output, which stops them by clip name and not by source.
 */
#include "platform/engine/Audio.h"

namespace engine {

void AudioSource::Play() {
  // So this also ends plays of the same clip that PlayOneShot or another source began.
  Stop();
  if (!clip.empty()) GetHost().audio.Play(clip, group, volume, loop);
}

void AudioSource::PlayOneShot() const {
  if (!clip.empty()) GetHost().audio.Play(clip, group, volume, false);
}

void AudioSource::Stop() {
  if (!clip.empty()) GetHost().audio.Stop(clip);
}

void AudioSource::Start() {
  if (playOnStart) Play();
}

void AudioSource::OnDisable() {
  // A single play may ring out; a loop would never end.
  if (loop) Stop();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  if (parameter != "MusicVolume" && parameter != "SoundVolume") return false;
  GetHost().audio.SetVolume(parameter == "MusicVolume" ? AudioGroup::Music : AudioGroup::Sound, decibels);
  return true;
}

}  // namespace engine
