// Collects the game's log, and fails the test on a warning or error that the test did not ask about.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace testing {

class LogWatch {
 public:
  ~LogWatch();

  // For Host::log.
  std::function<void(engine::LogLevel, std::string_view)> Sink();

  // How many lines so far, of any level, contain the text. Those lines then count as expected.
  int Count(std::string_view text);
  bool Saw(std::string_view text) { return Count(text) > 0; }
  // Lines that contain the text are no failure, whether or not they come.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }

 private:
  struct Line {
    engine::LogLevel level;
    std::string text;
    bool expected = false;
  };
  std::vector<Line> lines_;
  std::vector<std::string> allowed_;
};

}  // namespace testing
