// For tests that need the real machine: a scratch folder and child processes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing {

// A new, empty folder that is removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  std::string operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A child process. If it still runs when this goes, or when the test program ends, it is terminated.
class Process {
 public:
  // Runs a program, which is looked up in PATH, with `input` on its standard input.
  explicit Process(const std::vector<std::string>& command, const std::string& input = "");
  // Runs a function in a copy of this process.
  explicit Process(const std::function<int()>& body, const std::string& input = "");
  ~Process();

  void Signal(int signal) const;
  // The exit status, or 128 plus the number of the signal that ended it.
  int Wait();
  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  ScratchFolder streams_;
  pid_t id_ = 0;
};

// The path of one of the project's programs, such as "tarsivo".
std::string BuiltProgram(const std::string& name);
// Polls in real time, for long enough that a busy machine doesn't fail a test.
bool Eventually(const std::function<bool()>& condition);
std::string FileContents(const std::string& path);

}  // namespace testing
