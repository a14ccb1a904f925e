// One row of a list of statistics.
#pragma once

#include <string>

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// Takes each string by value and moves it on to its label; both handles must be set before a
// setter runs, since neither setter checks.
class StatisticsCell : public Component {
 public:
  Handle<Label> playerStatisticName;
  Handle<Label> playerStatisticValue;

  void SetStatisticName(std::string statName) { playerStatisticName->SetText(std::move(statName)); }
  void SetStatisticValue(std::string statValue) { playerStatisticValue->SetText(std::move(statValue)); }
};

}  // namespace Dervanto
