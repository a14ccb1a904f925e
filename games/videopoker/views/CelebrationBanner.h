// A sign that pops up for a big moment and goes away again. It only shows, and never holds the game up.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class CelebrationBanner : public Component {
 public:
  Handle<Object> sign;  // Hidden at rest.
  Handle<Label> headline;
  Handle<Label> detail;

  // Replaces whatever is showing.
  void Show(std::string headlineText, std::string detailText, double seconds);
  void ShowCredits(std::string headlineText, std::int64_t credits, double seconds);

 private:
  void OnDisable() override { showing_.Complete(); }

  Sequence showing_;
};

}  // namespace Dervanto
