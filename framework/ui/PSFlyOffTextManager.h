// Floating texts that pop in, rise and fade out. A new one is moved below any that it would run into.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class PSFlyOffTextManager : public Component {
 public:
  Template FlyOffTextTemplate;  // Has its label on a child of the root.
  float height = 64;            // How far a label rises.
  float fadeInPoint = 0.333f;   // The fraction of the time spent popping in.

  // The position is in the world. The text goes under the object "Main Camera".
  void SpawnText(std::string text, Vec2 position, float time, Color color);

 private:
  // In the world, at full scale.
  Rect BoundsOf(const Label& label) const;
  void MoveAside(Object& text, const Label& label) const;

  Vec2 _localScale{1, 1};
  std::vector<Handle<Label>> _labels;
};

}  // namespace Dervanto
