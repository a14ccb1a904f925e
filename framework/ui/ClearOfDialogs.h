// Keeps a toast from covering an open dialog, without ever making it smaller, so that a notice reads the same
// in any window and beside any dialog. The toast stands where its placement puts it whenever that leaves
// every dialog in view; otherwise it moves into the room that the dialogs leave free on the screen, beside
// them, above or below, where it fits whole and moves the least. Where no room is large enough, it goes
// where it hides the least of the dialogs, and of their controls above all. A toast never avoids another
// toast.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

class ClearOfDialogs : public Layout {
 public:
  explicit ClearOfDialogs(const Where& where) : where_(where) {}
  void Arrange() override;

  // What a dialog shows: its own pieces and theirs, so a title plate that stands out over the frame counts,
  // but not the rows of a list that its frame clips. Empty when nothing shows.
  static Rect Footprint(const Object& dialog);

 private:
  Where where_;
};

}  // namespace Dervanto
