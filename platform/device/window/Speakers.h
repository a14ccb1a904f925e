// Plays the assets' sounds. Where there is no sound device, it plays nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Host.h"

struct Mix_Chunk;

namespace device {

class Speakers : public engine::AudioOutput {
 public:
  // The assets must outlive it.
  explicit Speakers(const engine::Folder& assets);
  ~Speakers() override;

  void Play(std::string_view clip, engine::AudioGroup group, float volume, bool loop) override;
  void Stop(std::string_view clip) override;
  void SetVolume(engine::AudioGroup group, float decibels) override;
  void SetPaused(bool paused);

 private:
  // What a channel of the mixer was last given.
  struct Voice {
    const Mix_Chunk* chunk = nullptr;
    engine::AudioGroup group{};
    float volume = 0;
  };

  // None, with one warning, for a clip that can't be read.
  Mix_Chunk* Load(std::string_view clip);
  void ApplyVolume(int channel);

  const engine::Folder& assets_;
  std::vector<Voice> voices_;  // None without a device.
  std::map<std::string, std::shared_ptr<Mix_Chunk>, std::less<>> chunks_;
  std::map<engine::AudioGroup, float> decibels_;
  bool paused_ = false;
};

}  // namespace device
