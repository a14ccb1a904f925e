/*
 * Runs children by fork, with their three standard streams tied to files in a scratch folder. The
 * input is complete before the fork, and output can be read at any time without a pipe that fills
 * up and blocks the child. The constructor for a command is the one for a function, with a body
 * that calls execvp.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "tarsivo-test-XXXXXX";
  // mkdtemp replaces the Xs in place, so the pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

Process::Process(const std::vector<std::string>& command, const std::string& input)
    : Process(
          [&] {
            std::vector<char*> words;
            for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
            words.push_back(nullptr);
            execvp(words[0], words.data());
            // Reached only if execvp fails; shells give the same status for a command they can't
            // find.
            return 127;
          },
          input) {}

Process::Process(const std::function<int()>& body, const std::string& input) {
  std::ofstream(streams_ / "0") << input;
  id_ = fork();
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  for (int stream = 0; stream < 3; ++stream) {
    // O_CLOEXEC closes the opened descriptor at exec, while the copy that dup2 makes stays open.
    dup2(open((streams_ / std::to_string(stream)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), stream);
  }
  // The copy must never find its way back into the tests.
  [&]() noexcept { _exit(body()); }();
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

void Process::Signal(int signal) const {
  if (id_ > 0) kill(id_, signal);
}

int Process::Wait() {
  int status = 0;
  if (id_ <= 0 || waitpid(id_, &status, 0) < 0) return -1;
  // Once the child is reaped its id may be used again, so Signal must no longer send to it. A
  // second Wait gives -1.
  id_ = 0;
  // A child that SIGTERM (15) ended gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::Output() const { return FileContents(streams_ / "1"); }
std::string Process::Errors() const { return FileContents(streams_ / "2"); }

std::string BuiltProgram(const std::string& name) {
  // A test program at build/tests/unit finds build/NAME.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 60s;
  while (!condition()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

std::string FileContents(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

}  // namespace testing
