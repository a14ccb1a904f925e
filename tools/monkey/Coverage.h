// Where the monkey has been. It steers the choice of the next press, and is reported at the end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "tools/driver/Driver.h"

namespace tools {

class Coverage {
 public:
  using Counts = std::map<std::string, std::int64_t>;

  // Counts one action at the present screen and its dialogs.
  void Look(const Driver& driver);
  void CountComplaint(std::string_view text);
  std::string Report() const;

  Counts actions;
  // By the control's kind, with 0 for one that was on offer and has not been pressed.
  Counts presses;

 private:
  Counts screens_;
  Counts dialogs_;  // With 0 for each template that has not been met.
  Counts complaints_;
};

// So that "Number7" and "Number8" are of one kind.
std::string WithoutDigits(std::string_view text);

}  // namespace tools
