/*
 * Keeps clips in the order they were added, with one sequence for whichever runs. Update starts a
 * flagged clip only once nothing plays, so earlier clips go first, while Play cuts in at once.
 */
#include "platform/engine/Animator.h"

#include <algorithm>

namespace engine {

void Animator::AddClip(std::string name, Clip clip, std::string flag) {
  clips_.push_back({std::move(name), std::move(clip), std::move(flag)});
}

bool Animator::Play(std::string_view name) {
  const auto entry =
      std::find_if(clips_.begin(), clips_.end(), [&](const Entry& e) { return e.name == name; });
  if (entry == clips_.end()) return false;
  playing_.Complete();
  playing_ = Sequence(*this);
  entry->clip(playing_);
  return true;
}

void Animator::SetBool(std::string_view flag, bool value) {
  // Erasing first keeps a flag in the list at most once, however often it is set.
  std::erase(setFlags_, flag);
  if (value) setFlags_.emplace_back(flag);
}

bool Animator::GetBool(std::string_view flag) const {
  return std::find(setFlags_.begin(), setFlags_.end(), flag) != setFlags_.end();
}

void Animator::Update() {
  for (const Entry& entry : clips_) {
    if (GetBool(entry.flag) && !IsPlaying()) Play(entry.name);
  }
}

}  // namespace engine
