// Named animation clips on an object, started by name or by a flag.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Tween.h"

namespace engine {

class Animator : public Component {
 public:
  // Fills in the sequence for one play. A clip's events are its callbacks.
  using Clip = std::function<void(Sequence sequence)>;

  // With a flag, the clip starts when the flag is set, and again for as long as it stays set.
  void AddClip(std::string name, Clip clip, std::string flag = "");

  // Finishes the running clip and starts this one; false when there is no such clip.
  bool Play(std::string_view name);
  bool IsPlaying() const { return playing_.IsActive(); }

  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;

 private:
  struct Entry {
    std::string name;
    Clip clip;
    std::string flag;
  };

  void Update() override;
  void OnDisable() override { playing_.Complete(); }

  std::vector<Entry> clips_;
  std::vector<std::string> setFlags_;
  Sequence playing_;
};

}  // namespace engine
