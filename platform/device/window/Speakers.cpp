/*
 * Plays WAV clips on the mixer's channels. Each clip is loaded at its first Play and kept, and
 * voices_ remembers what each channel was last given, so that Stop can find a clip and SetVolume
 * can adjust sounds already playing. Without a device voices_ stays empty, and playing, stopping
 * and pausing then do nothing.
 */
#include "platform/device/window/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <utility>

namespace device {
namespace {

constexpr int kChannels = 32;
constexpr int kOneShots = 1;  // The mixer's tag for channels that may be taken over.
constexpr int kLoops = 2;

}  // namespace

Speakers::Speakers(const engine::Folder& assets) : assets_(assets) {
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::LogInfo("There is no sound device ({}), so the game plays in silence", Mix_GetError());
    return;
  }
  // Sized by what the mixer really allocated, so that its channel numbers are valid indexes.
  voices_.resize(Mix_AllocateChannels(kChannels));
}

Speakers::~Speakers() {
  // The chunks must be freed while the mixer is still open.
  chunks_.clear();
  if (!voices_.empty()) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Play(std::string_view clip, engine::AudioGroup group, float volume, bool loop) {
  Mix_Chunk* chunk = voices_.empty() ? nullptr : Load(clip);
  if (!chunk) return;
  int channel = Mix_GroupAvailable(-1);
  // With no channel free, the oldest one-shot gives way. Loops are left alone, and if they hold
  // every channel the new sound is dropped.
  if (channel < 0) channel = Mix_GroupOldest(kOneShots);
  if (channel < 0) return;
  // The volume comes first, or a muted sound could be heard for an instant.
  Mix_HaltChannel(channel);
  voices_[channel] = {chunk, group, volume};
  ApplyVolume(channel);
  Mix_GroupChannel(channel, loop ? kLoops : kOneShots);
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Speakers::Stop(std::string_view clip) {
  const auto found = chunks_.find(clip);
  if (found == chunks_.end()) return;
  for (int channel = 0; channel < std::ssize(voices_); ++channel) {
    if (voices_[channel].chunk == found->second.get()) Mix_HaltChannel(channel);
  }
}

void Speakers::SetVolume(engine::AudioGroup group, float decibels) {
  decibels_[group] = decibels;
  for (int channel = 0; channel < std::ssize(voices_); ++channel) ApplyVolume(channel);
}

void Speakers::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused || voices_.empty()) return;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

Mix_Chunk* Speakers::Load(std::string_view clip) {
  // A clip that fails keeps its empty entry, so it is neither read nor warned about again.
  const auto [entry, isNew] = chunks_.try_emplace(std::string(clip));
  if (isNew) {
    const std::string path = fmt::format("sounds/{}.wav", clip);
    const std::string bytes = assets_.Read(path).value_or("");
    entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        Mix_FreeChunk);
    if (!entry->second) engine::LogWarning("The sound {} is missing or is no WAV file", path);
  }
  return entry->second.get();
}

void Speakers::ApplyVolume(int channel) {
  const Voice& voice = voices_[channel];
  // A level of -20 dB is a factor of 0.1, so at volume 1 the mixer gets 12.8 of 128, rounded to
  // 13. A group not yet set counts as 0 dB, a factor of 1.
  const float gain = voice.volume * std::pow(10.f, decibels_[voice.group] / 20);
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

}  // namespace device
