#include "app/dialogs/SaveFailure.h"

#include "app/theme/Dialog.h"
#include "framework/ui/SaveFailureNotice.h"

namespace Dervanto {

void BuildSaveFailureNotice(Object& notice, Object& watch) {
  // In the units of the dialogs, like the frame within, so that the one message that stops play is never
  // smaller than a dialog that it covers.
  Place(notice, Fill());
  // Darker than a dialog's dimming: nothing beneath may be played.
  Image& shade = notice.Add<Image>();
  shade.color = Color{0, 0, 0, 0.78f};
  shade.blocksInput = true;

  Object& frame = theme::Frame(notice, "NOT SAVED", {600, 440});
  theme::Emblem(frame, Art{"notice"});
  auto& watcher = watch.Add<SaveFailureNotice>();
  watcher.notice = notice;
  watcher.reasonLabel = theme::Paragraph(frame, "SaveProblem", "", 27, Fill(40, 176, 40, 112));
  watcher.retryButton = theme::MainButton(frame, "Retry", "TRY AGAIN", theme::AtFoot(0, 300));
  notice.SetActive(false);
}

}  // namespace Dervanto
