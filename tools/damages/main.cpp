// tarsivo-damages: damages the saved game's store at random, many times over, and counts how often every
// check of the damaged_store fuzz target held. It needs no fuzzing compiler, and each failure is saved as an
// input that the target, and so the tests, can replay.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "tools/fuzz/Targets.h"
#include "tools/stress/Stress.h"

namespace {

using namespace tools;

// An input of the target's form: how the log ends, then damages of four bytes. Most damages are few and
// fall on the file, as wear does; some fall on the log, and a few inputs damage widely.
std::string RandomDamage(Dice& dice) {
  std::string input(1, static_cast<char>(dice.Int(0, 3)));
  const int damages = dice.OneIn(8) ? dice.Int(10, 64) : dice.Int(1, 6);
  for (int damage = 0; damage < damages; ++damage) {
    input += static_cast<char>(dice.Int(0, 0x7f) | (dice.OneIn(4) ? 0x80 : 0));
    for (int byte = 0; byte < 3; ++byte) input += static_cast<char>(dice.Int(0, 255));
  }
  return input;
}

void Try(std::int64_t seed, std::int64_t tries, const std::string& keep,
         const std::vector<std::string>& files) {
  void (*target)(std::string_view) = nullptr;
  for (const auto& each : fuzz::kTargets) {
    if (each.name == "damaged_store") target = each.run;
  }
  Dice dice(static_cast<std::uint64_t>(seed));
  std::int64_t held = 0, failed = 0;
  const auto run = [&](const std::string& input, const std::string& name) {
    try {
      target(input);
      ++held;
    } catch (const std::exception& failure) {
      ++failed;
      fmt::print("{}: {}\n", name, failure.what());
      if (keep.empty()) return;
      std::filesystem::create_directories(keep);
      std::ofstream(std::filesystem::path(keep) / name, std::ios::binary) << input;
    }
  };
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure(file + " can't be read");
    run(std::string(std::istreambuf_iterator<char>(in), {}), std::filesystem::path(file).filename());
  }
  for (std::int64_t attempt = 0; files.empty() && attempt < tries; ++attempt)
    run(RandomDamage(dice), fmt::format("seed_{}_try_{}", seed, attempt));
  fmt::print("{} damaged stores: {} held, {} failed.\n", held + failed, held, failed);
  if (failed > 0) throw Failure(fmt::format("{} of them failed", failed));
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t seed = 1, tries = 1000;
  std::string keep;
  std::vector<std::string> files;
  const device::Program program{
      "tarsivo-damages",
      "Damages a saved game's store at random and checks what the salvage of it keeps and reports.",
      {CountOption("--seed", "fixes the damages", seed),
       CountOption("--tries", "how many damaged stores", tries),
       {"--keep", "FOLDER", "saves each input that fails there",
        [&](const std::string& value) {
          keep = value;
          return true;
        }},
       {"--input", "FILE", "tries this input instead, as many times as given", [&](const std::string& value) {
          files.push_back(value);
          return true;
        }}}};
  return program.Run(argc, argv, [&] { Try(seed, tries, keep, files); });
}
