// The modal sheet that a stand-in shows where a real service would show a window of its own. It lies over
// everything, is plainly labelled as a test, and works whatever the time scale.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Ui.h"

namespace sandbox {

struct SheetContent {
  std::string title;
  std::string text;
  engine::Sprite picture;               // Over the text; may be none.
  std::string confirmText = "CONFIRM";  // Either may be empty, for a sheet without that button.
  std::string cancelText = "CANCEL";
  // Fills an area between the text and the buttons, 540 wide and `extraHeight` (at most 300, or 190 with a
  // picture) high.
  std::function<void(engine::Object& area)> extra;
  float extraHeight = 0;
};

// On an object named "SandboxSheet".
class SandboxSheet : public engine::Component {
 public:
  // Where sheets appear. Until this is called, at the top of the tree.
  static void SetLayer(engine::Object& overlay);
  // `onAnswer` is called exactly once for a sheet that is answered: on the next frame, or as the game quits
  // if that comes first, so that a confirmed purchase is never lost.
  static SandboxSheet& Show(const SheetContent& content, std::function<void(bool confirmed)> onAnswer);

  engine::Handle<engine::Label> text;
  engine::Handle<engine::Button> confirm;  // "Confirm"
  engine::Handle<engine::Button> cancel;   // "Cancel"

  // Closes the sheet as its buttons do. Only the first answer counts.
  void Answer(bool confirmed);

 private:
  void OnQuit() override { Deliver(); }
  void Deliver();

  std::optional<bool> answer_;
  std::function<void(bool)> onAnswer_;
};

}  // namespace sandbox
