// One press steps the deal speed through 0, 1 and 2. The games read the stored step when they deal.
#pragma once

#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class VideoPokerSpeedButton : public Component {
 public:
  static constexpr int MaxDealSpeedSetting = 2;

  int dealSpeedSetting = 0;  // The step shown.
  bool useImages = false;    // A picture for each step, in place of the text.
  std::vector<Sprite> images;
  Handle<Image> buttonImage;
  Handle<Label> dealSpeedValueLabel;

  void OnClick();
  void IncrementSpeed();
  void LoadSpeed();
  void SetDealSpeedValueText(int step);
  void SetDealSpeedImage(int step);
  // Shows the stored step, which another screen or the customisation dialog may have changed.
  void Refresh();

 private:
  void OnEnable() override;
  void Start() override;
  void ShowStep();

  bool shown_ = false;
};

}  // namespace Dervanto
