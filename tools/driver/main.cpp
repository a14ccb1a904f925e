// tarsivo-drive: plays the game without a window, from commands on standard input.
#include <csignal>
#include <iostream>

#include "platform/device/CommandLine.h"
#include "platform/device/SystemClock.h"
#include "platform/device/storage/DataDirectory.h"
#include "platform/engine/Text.h"
#include "tools/driver/Commands.h"

int main(int argc, char** argv) {
  std::string dataPath;
  engine::Vec2 size{1280, 720};
  std::optional<std::int64_t> seed;
  std::optional<engine::Ticks> now = device::SystemClock().Utc();
  const device::Program program{
      "tarsivo-drive",
      "Plays Tarsivo without a window, on a simulated clock, from commands on standard input.",
      {device::DataDirOption(dataPath, "the folder for the game's data (required)"),
       device::SizeOption(size),
       {"--seed", "N", "fixes every random source",
        [&](const std::string& value) { return (seed = engine::ParseInt64(value)).has_value(); }},
       {"--now", "TIME", "where the clock starts, as in 2027-01-04T12:00:00Z (the present)",
        [&](const std::string& value) { return (now = engine::ParseIsoTime(value)).has_value(); }}}};

  return program.Run(argc, argv, [&] {
    // A script must never play with the player's own coins by accident.
    if (dataPath.empty()) throw tools::DriverError("There is no data folder. Name one with --data-dir.");
    // A reader that goes away must not keep the game from quitting in good order.
    std::signal(SIGPIPE, SIG_IGN);

    const device::DiskFolder assets = device::FindAssets();
    device::DataDirectory data(dataPath);
    engine::ManualClock clock(*now);
    engine::SilentAudio audio;
    engine::RecordingDesktop desktop;
    tools::Driver driver({.clock = clock,
                          .preferences = data.preferences(),
                          .data = data.files(),
                          .assets = assets,
                          .audio = audio,
                          .desktop = desktop,
                          .screenSize = size,
                          .seed = seed,
                          .version = device::Version()},
                         clock);
    for (std::string line; std::cout && std::getline(std::cin, line);) {
      std::cout << tools::Execute(line, driver, desktop) << std::endl;
    }
  });
}
