// What the engine is handed by whoever runs it: the real program, the driver or a test.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace engine {

class Clock;
class PreferenceBackend;

// A tree of files. Paths are relative and use "/"; one that would leave the tree is refused.
class Folder {
 public:
  virtual ~Folder() = default;
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // None when there is no such file.
  virtual std::optional<std::uint64_t> SizeOf(std::string_view path) const = 0;
  // The names of the files directly in a sub-folder, sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
  // Where the tree lies on the machine.
  virtual std::string Location() const = 0;

  // These say whether they succeeded, and make the folders they need. Write replaces a file whole or not at all.
  virtual bool Write(std::string_view path, std::string_view bytes) = 0;
  virtual bool Append(std::string_view path, std::string_view bytes) = 0;
  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  virtual bool Remove(std::string_view path) = 0;

  bool Exists(std::string_view path) const { return SizeOf(path).has_value(); }
};

enum class AudioGroup { Sound, Music };

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the clip "sounds/<clip>.wav" of the assets. Plays may overlap.
  virtual void Play(std::string_view clip, AudioGroup group, float volume, bool loop) = 0;
  // Ends every play of the clip.
  virtual void Stop(std::string_view clip) = 0;
  // 0 is full volume and -80 is silence.
  virtual void SetVolume(AudioGroup group, float decibels) = 0;
};

// The desktop around the game.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

// Everything referred to here must outlive the engine.
struct Host {
  Clock& clock;
  PreferenceBackend& preferences;
  Folder& data;
  const Folder& assets;
  AudioOutput& audio;
  Desktop& desktop;
  Vec2 screenSize{1280, 720};                           // In pixels.
  float dpi = 96;
  std::optional<std::uint64_t> seed;                    // Fixes every random source.
  std::function<void(LogLevel, std::string_view)> log;  // Standard error when empty.
  std::string identifier = "com.example.tarsivo";
  std::string version = "0";
};

// The running game's host.
const Host& GetHost();
inline Folder& DataFolder() { return GetHost().data; }
inline const Folder& AssetFolder() { return GetHost().assets; }
inline void OpenUrl(const std::string& url) { GetHost().desktop.OpenUrl(url); }

// The size of the screen in pixels.
inline Vec2 ScreenSize() { return GetHost().screenSize; }
inline bool ScreenIsLandscape() { return ScreenSize().y < ScreenSize().x; }
// A desktop window has no cut-outs, so this is the whole screen.
inline Rect SafeArea() { return {0, 0, ScreenSize().x, ScreenSize().y}; }

}  // namespace engine
