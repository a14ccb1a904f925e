// tarsivo-kills: kills the game at random moments of play on a real data folder, and checks after each kill
// that the store opens, that no saved coin is lost and that no reward is paid twice.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/device/storage/DataDirectory.h"
#include "tools/kills/Ledger.h"
#include "tools/kills/Life.h"
#include "tools/stress/Stress.h"

namespace {

using namespace tools;
using namespace std::chrono;
namespace fs = std::filesystem;

// Few enough sessions that the hourly bonus stays a newcomer's.
constexpr int kDaysPerPlayer = 3;
constexpr int kKillsPerDay = 4;
constexpr engine::Ticks kDayApart = engine::kTicksPerDay * 5 / 4;
// How far the boot clock has gone on from one life of a day to the next: all of them together stay well
// within the shortest wait, an offer's.
constexpr engine::Ticks kLifeApart = 300 * engine::kTicksPerSecond;

class Trial {
 public:
  Trial(std::string folder, std::uint64_t seed) : folder_(std::move(folder)), dice_(seed) {}

  void Run(std::int64_t kills) {
    killsLeft_ = kills;
    while (killsLeft_ > 0) RunPlayer();
  }
  const Tally& tally() const { return tally_; }

 private:
  // Each life of a day starts at the same time of the wall clock, as if the player set it back each time, and
  // the boot clock, which can't be set, has gone on a little since the last: nothing that is collected falls
  // due again. Each day is a new boot.
  void RunPlayer() {
    fs::remove_all(folder_);
    Ledger ledger(tally_);
    for (int day = 0; day < kDaysPerPlayer && killsLeft_ > 0; ++day) {
      if (day > 0) GrantAward(day);
      int life = 0;
      for (int kill = 0; kill < kKillsPerDay && killsLeft_ > 0; ++kill, --killsLeft_) {
        const bool mend = dice_.OneIn(6) && DamageTheIndex();
        RunLife(ledger, day, life++, mend ? MendingDoom() : ChooseDoom(), mend);
      }
      const auto began = steady_clock::now();
      RunLife(ledger, day, life, std::nullopt, false);
      wholeLife_ = duration_cast<microseconds>(steady_clock::now() - began);
      ledger.CloseDay(/*bought=*/day > 0, /*lastDay=*/day == kDaysPerPlayer - 1);
    }
  }

  // Saving is a tiny part of the time, and where the danger lies, so most kills are aimed near it.
  Doom ChooseDoom() {
    if (dice_.OneIn(3)) return {false, duration_cast<microseconds>(wholeLife_ * dice_.Real(0, 1))};
    return {true, microseconds(dice_.Int(0, dice_.OneIn(3) ? 2000 : 300))};
  }

  // Most kills of a life that starts on a damaged store fall while it is being mended.
  Doom MendingDoom() { return {false, microseconds(dice_.Int(0, 2 * mending_.count()))}; }

  // Damages the store where nothing is lost, so that the next start mends it: the key index, whose every
  // entry the table holds too. A start and a quit first fold the log into the file, so that no newer copy of
  // the index's root lies in the log. False when there is no record yet, or the log stays.
  bool DamageTheIndex() const {
    const std::string file = folder_ + "/prefs.db";
    if (!fs::exists(file)) return false;
    { const device::DataDirectory data(folder_); }
    std::error_code none;
    if (fs::file_size(file + "-wal", none) > 0 && !none) return false;
    constexpr std::streamoff kPage = 4096, kIndexRoot = 3;
    std::fstream store(file, std::ios::in | std::ios::out | std::ios::binary);
    store.seekp((kIndexRoot - 1) * kPage);
    const std::string damage(kPage, '\xa5');
    return static_cast<bool>(store.write(damage.data(), kPage));
  }

  void GrantAward(int id) const {
    device::DataDirectory data(folder_);
    data.files().Write("remote-config.json",
                       SupportAwardConfig(data.preferences().Load(), id, Arrival().coins));
  }

  void RunLife(Ledger& ledger, int day, int lifeOfDay, std::optional<Doom> doom, bool mend) {
    const Life life{.folder = folder_,
                    .start = *engine::ToTicks({2027, 1, 4, 12}) + day * kDayApart,
                    .bootId = fmt::format("day {}", day),
                    .sinceBoot = lifeOfDay * kLifeApart,
                    .seed = dice_.source()(),
                    .buys = day > 0,
                    .doom = doom};
    Journal journal;
    const int status = RunInChild([&] { life.Live(journal); });
    try {
      if (status != (doom ? 128 + SIGKILL : 0)) throw Failure(fmt::format("The game ended with {}", status));
      const engine::PreferenceMap found = device::DataDirectory(folder_).preferences().Load();
      if (mend) {
        ++tally_.mendings;
        const std::string_view text = journal.Text();
        if (text.find("opened ") == text.npos) ++tally_.killsInMending;
        if (const auto at = text.find("opened "); at != text.npos) {
          mending_ = microseconds(std::stoll(std::string(text.substr(at + 7, text.find('\n', at) - at - 7))));
        }
        if (!fs::exists(folder_ + "/prefs.db.corrupt")) throw Failure("The damaged store was not set aside");
        for (const auto& entry : fs::directory_iterator(folder_)) {
          if (entry.path().filename().string().starts_with("prefs.db.corrupt")) fs::remove(entry.path());
        }
      } else if (fs::exists(folder_ + "/prefs.db.corrupt")) {
        throw Failure("The store was found corrupt");
      }
      ledger.EnterLife(journal.Text(), found, doom.has_value());
    } catch (const std::exception& error) {
      // A fault may lie in what the life before left behind.
      fmt::print("{}-- the last life:\n{}", lastJournal_, journal.Text());
      throw Failure(fmt::format("{}. The two last lives' journals are above, and the data are in {}",
                                error.what(), folder_));
    }
    lastJournal_ = journal.Text();
  }

  std::string folder_;
  Dice dice_;
  Tally tally_;
  std::int64_t killsLeft_ = 0;
  microseconds wholeLife_ = 100ms;
  // How long the last mending took.
  microseconds mending_ = 20ms;
  std::string lastJournal_;
};

void Report(std::int64_t kills, const Tally& tally) {
  fmt::print("Kills during each errand: {}\nPayments: {}\n", tally.killsByErrand, tally.paymentsByErrand);
  fmt::print("Kills inside a commit: {} that lasted, {} that did not\n", tally.killsInCommitThatLasted,
             tally.killsInCommitThatDidNot);
  fmt::print("Lives that began on a damaged store: {}, of which {} were killed while it was mended\n",
             tally.mendings, tally.killsInMending);
  for (const Errand& reward : Rewards()) {
    if (!tally.paymentsByErrand.contains(reward.name)) {
      throw Failure(fmt::format("'{}' was never paid, so it was not tested: mend its taps", reward.name));
    }
  }
  fmt::print("{} kills: every check held.\n", kills);
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t seed = 1, kills = 1000;
  const device::Program program{
      "tarsivo-kills",
      "Kills Tarsivo at random moments of play, in a scratch data folder, and audits the coins.",
      {CountOption("--seed", "fixes the play, though not where each kill falls", seed),
       CountOption("--kills", "how many kills", kills)}};
  return program.Run(argc, argv, [&] {
    std::string scratch = fs::temp_directory_path() / "tarsivo-kills-XXXXXX";
    if (!mkdtemp(scratch.data())) throw Failure("No scratch folder can be made");
    Trial trial(scratch + "/data", seed);
    trial.Run(kills);
    fs::remove_all(scratch);
    Report(kills, trial.tally());
  });
}
