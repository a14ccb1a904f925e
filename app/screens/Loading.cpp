#include "app/screens/Loading.h"

#include "app/theme/Theme.h"
#include "app/widgets/Emblems.h"
#include "framework/core/PSLoadingUI.h"

namespace Dervanto {

CanvasGroup& AddLoadingScreen(Object& canvas) {
  Object& screen = AddObject(canvas, "LoadingScreen");
  screen.Add<Stage>();
  theme::Backdrop(screen).blocksInput = true;
  AddLogo(screen, At(0, 90));

  auto& texts = screen.Add<PSLoadingUI>();
  // Set from the left, so that the word stands still while its dots grow.
  texts.loadingText = theme::Title(screen, "LoadingText", "Loading", 40, At(60, -170, 270, 50), Align::Left);
  texts.loadingTip = theme::Caption(screen, "LoadingTip", "", 26, At(0, -236, 660, 36));
  screen.SetActive(false);
  return screen.Add<CanvasGroup>();
}

}  // namespace Dervanto
