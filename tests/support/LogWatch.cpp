/*
 * Passes judgement when the watch is destroyed: a line above Info fails the test unless a text
 * given to Count, Saw or Allow occurs in it.
 */
#include "tests/support/LogWatch.h"

#include <gtest/gtest.h>

namespace testing {

LogWatch::~LogWatch() {
  for (const std::string& text : allowed_) Count(text);
  for (const Line& line : lines_) {
    if (line.level != engine::LogLevel::Info && !line.expected) ADD_FAILURE() << "Unexpected log: " << line.text;
  }
}

std::function<void(engine::LogLevel, std::string_view)> LogWatch::Sink() {
  // The sink keeps `this`, so the watch must outlive whatever still logs through it.
  return [this](engine::LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); };
}

int LogWatch::Count(std::string_view text) {
  int count = 0;
  for (Line& line : lines_) {
    if (line.text.find(text) == std::string::npos) continue;
    line.expected = true;
    ++count;
  }
  return count;
}

}  // namespace testing
