// A host that touches nothing outside the process, for tests, benchmarks and the driver.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Host.h"
#include "platform/engine/Preferences.h"

namespace engine {

class MemoryPreferences : public PreferenceBackend {
 public:
  PreferenceMap Load() override { return stored; }
  void Commit(const PreferenceChanges& changes) override;

  PreferenceMap stored;
  // Hears each commit before it takes effect, and may throw to refuse it.
  std::function<void(const PreferenceChanges&)> onCommit;
};

class MemoryFolder : public Folder {
 public:
  std::optional<std::string> Read(std::string_view path) const override;
  std::optional<std::uint64_t> SizeOf(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;
  std::string Location() const override { return "/memory"; }
  bool Write(std::string_view path, std::string_view bytes) override;
  bool Append(std::string_view path, std::string_view bytes) override;
  bool Rename(std::string_view from, std::string_view to) override;
  bool Remove(std::string_view path) override;

  std::map<std::string, std::string, std::less<>> files;
  // Fails every write, as a full disk would.
  bool refusesWrites = false;
};

// Plays nothing, and counts what it was asked to play.
class SilentAudio : public AudioOutput {
 public:
  void Play(std::string_view clip, AudioGroup, float, bool) override { ++plays[std::string(clip)]; }
  void Stop(std::string_view) override {}
  void SetVolume(AudioGroup group, float level) override { decibels[group] = level; }

  std::map<std::string, int> plays;
  std::map<AudioGroup, float> decibels;
};

// Opens nothing, and remembers what it was asked to open.
class RecordingDesktop : public Desktop {
 public:
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }

  std::vector<std::string> urls;
  std::string clipboard;
};

struct MemoryHost {
  Host AsHost() { return {clock, preferences, data, assets, audio, desktop, {1280, 720}, 96, 1}; }

  ManualClock clock{*ToTicks({2027, 1, 4, 12})};
  MemoryPreferences preferences;
  MemoryFolder data;
  MemoryFolder assets;
  SilentAudio audio;
  RecordingDesktop desktop;
};

}  // namespace engine
