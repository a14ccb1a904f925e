// tarsivo-drive: plays the game without a window, from commands on standard input.
#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/device/CommandLine.h"
#include "platform/device/SystemClock.h"
#include "platform/device/storage/DataDirectory.h"
#include "platform/engine/Text.h"
#include "tools/driver/Commands.h"

namespace {

using nlohmann::json;

// The simulated machine's boot, kept in the data folder between runs, so that a new run is the same boot and
// its boot clock goes on from where the last run left it. Only `wait` moves it, never the real time between
// two runs, so that what a script is answered follows from the script and the folder alone.
class BootRecord {
 public:
  static constexpr char kFile[] = "driver-boot.json";

  // Starts a new boot instead when `newBoot` is set, or when no sound record is kept.
  BootRecord(engine::Folder& data, engine::ManualClock& clock, bool newBoot) : data_(data), clock_(clock) {
    const auto text = data.Read(kFile);
    const json record = text ? json::parse(*text, nullptr, false) : json();
    const auto number = [&](const char* name) {
      const json* value = record.is_object() && record.contains(name) ? &record[name] : nullptr;
      return value && value->is_number_integer() ? value->get<std::int64_t>() : std::int64_t{-1};
    };
    const std::int64_t boot = number("boot"), sinceBoot = number("since_boot");
    const bool sound = boot >= 1 && boot < 1'000'000'000 && sinceBoot >= 0 && sinceBoot <= engine::kMaxTicks;
    boot_ = !sound ? 1 : newBoot ? boot + 1 : boot;
    clock.bootId = fmt::format("driver boot {}", boot_);
    if (sound && !newBoot) clock.sinceBoot = sinceBoot;
    Save();
  }

  // Whatever the boot clock has reached.
  void Save() {
    const json record{{"boot", boot_}, {"since_boot", clock_.sinceBoot}};
    if (!data_.Write(kFile, record.dump())) std::cerr << "The driver's boot record could not be saved\n";
  }

 private:
  engine::Folder& data_;
  engine::ManualClock& clock_;
  std::int64_t boot_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
  std::string dataPath;
  engine::Vec2 size{1280, 720};
  std::optional<std::int64_t> seed;
  std::optional<engine::Ticks> now = device::SystemClock().Utc();
  bool newBoot = false;
  const device::Program program{
      "tarsivo-drive",
      "Plays Tarsivo without a window, on a simulated clock, from commands on standard input.",
      {device::DataDirOption(dataPath, "the folder for the game's data (required)"),
       device::SizeOption(size),
       {"--seed", "N", "fixes every random source",
        [&](const std::string& value) { return (seed = engine::ParseInt64(value)).has_value(); }},
       {"--now", "TIME", "where the clock starts, as in 2027-01-04T12:00:00Z (the present)",
        [&](const std::string& value) { return (now = engine::ParseIsoTime(value)).has_value(); }},
       {"--boot", "same|new",
        "same goes on with the last run's boot on this data folder, whose clock only `wait` moves; new "
        "restarts the simulated machine (same)",
        [&](const std::string& value) {
          newBoot = value == "new";
          return newBoot || value == "same";
        }}}};

  return program.Run(argc, argv, [&] {
    // A script must never play with the player's own coins by accident.
    if (dataPath.empty()) throw tools::DriverError("There is no data folder. Name one with --data-dir.");
    // A reader that goes away must not keep the game from quitting in good order.
    std::signal(SIGPIPE, SIG_IGN);

    const device::DiskFolder assets = device::FindAssets();
    device::DataDirectory data(dataPath);
    engine::ManualClock clock(*now);
    BootRecord boot(data.files(), clock, newBoot);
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
    // The game has not quit yet, and what its quitting takes is no time on either clock.
    boot.Save();
  });
}
