// The options of the game and of its tools.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace device {

struct Option {
  std::string name;   // With its dashes.
  std::string value;  // What the help calls its value.
  std::string help;
  std::function<bool(const std::string&)> take;  // False for a bad value.
};

struct Program {
  std::string name;
  std::string summary;
  std::vector<Option> options;

  // Reads "--name value" and "--name=value", answers --help and --version, or else calls `body`. Gives the
  // exit status: a wrong command line, or an exception from `body`, becomes one line on standard error.
  int Run(int argc, char** argv, const std::function<void()>& body) const;
};

Option DataDirOption(std::string& path, std::string help);
Option SizeOption(engine::Vec2& size);

inline constexpr int kLargestWindowSide = 16384;

const char* Version();

}  // namespace device
