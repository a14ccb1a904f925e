// The panel that lists the ten most and the ten least drawn numbers.
#pragma once

#include <vector>

#include "framework/core/Dervanto.h"
#include "games/keno/rules/HitHistory.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class HotColdPopup : public Component {
 public:
  std::vector<Handle<Label>> hotLabels;
  std::vector<Handle<Label>> coldLabels;

  // Both take the list with the least drawn number first.
  void SetColdWithList(const NumberCounts& numberList) { Show(coldLabels, numberList.begin()); }
  void SetHotWithList(const NumberCounts& numberList) { Show(hotLabels, numberList.rbegin()); }

 private:
  template <class Iterator>
  static void Show(const std::vector<Handle<Label>>& labels, Iterator entry) {
    for (const auto& label : labels) label->SetText(std::to_string((entry++)->first));
  }
};

}  // namespace Dervanto
