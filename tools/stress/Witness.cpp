/*
 * Forks a child that runs the body and writes its lines to a pipe, while the parent hears them
 * until the pipe closes and then collects the child's status.
 */
#include "tools/stress/Witness.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace tools {
namespace {

constexpr unsigned kHangSeconds = 120;

[[noreturn]] void Speak(const std::function<void(const Tell&)>& body, int pipe) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  ExpectProgress();
  int status = 0;
  try {
    // One write for each line, so that a kill leaves no half of one.
    body([pipe](std::string_view line) {
      const std::string whole = std::string(line) + '\n';
      if (write(pipe, whole.data(), whole.size()) < 0) std::abort();
    });
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    status = 1;
  }
  std::exit(status);
}

}  // namespace

int Witness(const std::function<void(const Tell&)>& body, const Tell& hear) {
  // Text still buffered here would be copied by the fork and could be printed twice.
  std::fflush(nullptr);
  int ends[2];
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) Speak(body, ends[1]);
  // If the parent kept this end open, its reads would never come to an end.
  close(ends[1]);

  std::string heard;
  char buffer[4096];
  for (ssize_t size; (size = read(ends[0], buffer, sizeof buffer)) > 0;) {
    heard.append(buffer, size);
    // A read may stop inside a line: of "ab\ncd", "ab" is told and "cd" waits for the rest.
    for (std::size_t end; (end = heard.find('\n')) != heard.npos; heard.erase(0, end + 1)) {
      hear(std::string_view(heard).substr(0, end));
    }
  }
  close(ends[0]);

  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Each call replaces the pending alarm. A fork doesn't inherit one, so the child sets its own.
void ExpectProgress() { alarm(kHangSeconds); }

}  // namespace tools
