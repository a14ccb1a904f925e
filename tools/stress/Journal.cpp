/*
 * Runs work in a forked child and keeps a text that the parent can still read after the child is
 * killed. The journal must exist before the fork, because the two processes share its mapping.
 */
#include "tools/stress/Journal.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace tools {
namespace {

constexpr unsigned kHangSeconds = 120;

[[noreturn]] void BeTheChild(const std::function<void()>& body) {
  // The kernel kills the child if its parent dies first.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  ExpectProgress();
  int status = 0;
  try {
    body();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    status = 1;
  }
  std::exit(status);
}

}  // namespace

struct Journal::Pages {
  std::atomic<std::size_t> size;
  char text[4 << 20];
};

Journal::Journal() {
  void* memory = mmap(nullptr, sizeof(Pages), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  pages_.reset(new (memory) Pages, [](Pages* pages) { munmap(pages, sizeof(Pages)); });
}

void Journal::Add(std::string_view line) {
  // The size moves last. A child killed before that leaves the old size, and the unfinished line
  // stays out of Text.
  const std::size_t end = pages_->size + line.size();
  if (end >= sizeof pages_->text) throw std::length_error("The journal is full");
  line.copy(pages_->text + pages_->size, line.size());
  pages_->text[end] = '\n';
  pages_->size = end + 1;
}

void Journal::Clear() { pages_->size = 0; }

std::string_view Journal::Text() const { return {pages_->text, pages_->size}; }

int RunInChild(const std::function<void()>& body) {
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) BeTheChild(body);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0)
    throw std::system_error(errno, std::generic_category(), "fork");
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Each call replaces the alarm before it. If one runs out, SIGALRM ends the process, and
// RunInChild gives 128 + 14 = 142.
void ExpectProgress() { alarm(kHangSeconds); }

}  // namespace tools
