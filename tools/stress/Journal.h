// A child process, and a journal in which what it wrote outlives it however it ends.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace tools {

// Lines of text in memory that is shared with the child processes started after it. A kill leaves no half of
// a line.
class Journal {
 public:
  Journal();

  void Add(std::string_view line);
  void Clear();
  std::string_view Text() const;

 private:
  struct Pages;
  std::shared_ptr<Pages> pages_;
};

// Runs `body` in a copy of this process, and gives the exit status or 128 plus the ending signal's number. An
// exception that leaves `body` is written to standard error and gives 1.
int RunInChild(const std::function<void()>& body);

// Ends the child if it is not called again in time, which turns a hang into a failure.
void ExpectProgress();

}  // namespace tools
