// Shows and edits the card back, the table's colour, the deal speed and the double-up switch. Each change is
// stored at once; there is nothing to apply or cancel.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

class CustomizeDialog : public Component {
 public:
  Handle<ToggleGroup> cardBackGroup;         // Each toggle below it is named after a card back.
  Handle<ToggleGroup> backgroundColorGroup;  // Each toggle below it stands for the colour of its first image.
  Handle<Slider> dealSpeedSetting;
  Handle<Toggle> doubleUpGameSetting;
  Handle<Label> dealSpeedValueLabel;  // Optional.

  void OnCardBackSelect(const Toggle& toggle);
  void OnBackgroundColorSelect(const Toggle& toggle);
  void OnDealSpeedSelect();
  void OnDoubleUpGameSetting();
  void setDealSpeedValueText(int step);

  // The game has one set of faces, no chips and one table.
  void OnCardFaceSelect(const Toggle&) {}
  void OnChipStyleSelect(const Toggle&) {}
  void OnTableStyleSelect(const Toggle&) {}
  void SettingChanged() {}

 private:
  void Start() override;
  void ShowCardBack();
  void ShowBackgroundColor();
};

}  // namespace Dervanto
