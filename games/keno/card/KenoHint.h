// The hint between the halves of a board, which blinks while the player may act and is dark during a draw.
#pragma once

#include <string>

#include "framework/core/Dervanto.h"
#include "platform/engine/Clock.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// Base of the card and the control card.
class KenoHint : public Component {
 public:
  Handle<Object> flashingInfo;  // Holds one label.
  float flashMessageTimer = 0;
  bool picking = false;  // True while the controls are off.

 protected:
  // One frame of blinking; true when the hint has just come due.
  bool Blink() {
    constexpr float kSecondsEachWay = 2;
    flashMessageTimer -= static_cast<float>(DeltaTime());
    if (flashMessageTimer > 0) return false;
    flashMessageTimer = kSecondsEachWay;
    const bool due = !flashingInfo->activeSelf();
    flashingInfo->SetActive(due && !picking);
    return due;
  }

  void SetHint(std::string text) {
    flashingInfo->GetInChildren<Label>(Object::Search::All)->SetText(std::move(text));
  }
};

}  // namespace Dervanto
