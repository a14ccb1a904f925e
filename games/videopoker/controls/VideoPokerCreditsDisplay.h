// The balance as whole credits at the current bet per credit. A win rolls up, with a sound.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "games/videopoker/controls/VideoPokerCashDisplay.h"
#include "platform/engine/Audio.h"

namespace Dervanto {

// It is given coins and shows credits. Any change first ends the roll-up that is running, completion and all,
// so a caller who waits for one is never left waiting.
class VideoPokerCreditsDisplay : public PSHudResourceDisplay {
 public:
  Handle<AudioSource> winSound;
  Handle<Label> TextLabel;
  Handle<VideoPokerCashDisplay> cashDisplay;  // Optional; it counts along.
  std::string creditLabelPrefix = "CREDIT ";

  void SetTweenedAmount(std::int64_t credits) override;
  void SetDisplayAmount(std::int64_t coins) override;
  void SetAmount(std::int64_t coins) override;

  // Runs the callback once: when the roll-up ends, or at once when none is running. A change that waits to be
  // stored is waited for, and then its roll-up.
  void SetRollupCallback(std::function<void()> callback);

 private:
  void OnDisable() override { StopSound(); }
  void Followed() override;
  void EndRollup();
  void StopSound();

  std::function<void()> rollupCallback;
  std::function<void()> afterWaiting_;
  bool rolling_ = false;
  bool sounding_ = false;  // Every screen's read-out plays the same clip, so each may stop only its own.
};

}  // namespace Dervanto
