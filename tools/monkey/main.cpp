// tarsivo-monkey: plays the game at random through the real input path, and checks that nothing breaks it.
#include <cstring>
#include <fstream>
#include <iostream>

#include "tools/monkey/Monkey.h"

namespace {

using namespace tools;

// Each player starts afresh, which keeps the script of a failure short.
constexpr std::int64_t kActionsPerPlayer = 1000;

void Explore(std::int64_t seed, std::int64_t actions) {
  Journal script;
  const int status = RunInChild([&] {
    Dice seeds(seed);
    Coverage coverage;
    for (std::int64_t left = actions; left > 0; left -= kActionsPerPlayer) {
      script.Clear();
      Monkey(seeds.source()(), coverage, script).Play(std::min(left, kActionsPerPlayer));
    }
    std::cout << coverage.Report();
  });
  if (status == 0) return fmt::print("{} actions from seed {}: every check held.\n", actions, seed);

  std::cout << script.Text() << std::flush;
  throw Failure(fmt::format(
      "The game {}. The script on standard output repeats it: save it and use --replay.",
      status > 128 ? fmt::format("crashed or hung ({})", strsignal(status - 128)) : "failed as told above"));
}

void Replay(const std::string& file) {
  std::ifstream script(file);
  if (!script) throw Failure(file + " can't be read");
  Playground playground;
  playground.onComplaint = [](std::string_view text) { std::cerr << text << '\n'; };
  for (std::string line; std::getline(script, line);) {
    // So that a "ui" or a "prefs" that is added to the script shows something.
    const std::string answer = playground.Run(line);
    if (!answer.empty() && answer != R"({"ok":true})") std::cout << answer << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t seed = 1, actions = 10'000;
  std::string scriptFile;
  const device::Program program{
      "tarsivo-monkey",
      "Plays Tarsivo at random, in memory. A failure prints the script that repeats it.",
      {CountOption("--seed", "fixes all that it does", seed),
       CountOption("--actions", "how many things it does", actions),
       {"--replay", "FILE", "plays a script instead", [&](const std::string& value) {
          scriptFile = value;
          return true;
        }}}};
  return program.Run(argc, argv, [&] { scriptFile.empty() ? Explore(seed, actions) : Replay(scriptFile); });
}
