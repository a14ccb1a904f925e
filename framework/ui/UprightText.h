// Keeps a text that turns with its parent from ever standing upside down. Whenever its reading direction
// would point leftwards, the text takes a half turn about its centre, so that a wheel's values read outwards
// on its right half and inwards on its left, at rest and while it turns; a 6 is never seen as a 9. Near the
// upright the turn waits a little, so that a text at rest there does not flicker.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Layout.h"

namespace Dervanto {

class UprightText : public Layout {
 public:
  void Arrange() override;
  bool turned() const { return turned_; }

 private:
  bool turned_ = false;
};

}  // namespace Dervanto
