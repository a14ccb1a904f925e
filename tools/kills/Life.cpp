#include "tools/kills/Life.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <system_error>

#include "platform/device/storage/DataDirectory.h"
#include "platform/engine/MemoryHost.h"
#include "platform/engine/SalvageReport.h"
#include "platform/engine/Text.h"
#include "tools/kills/Errands.h"
#include "tools/stress/Outcomes.h"
#include "tools/stress/Stress.h"
#include "tools/stress/WayBack.h"

namespace tools {
namespace {

using namespace engine;

constexpr double kLookEvery = 0.5;
constexpr double kPatienceSeconds = 3;
// For a player who has run out of coins before a payment brought the kill.
constexpr int kMostRounds = 20;
// Long enough for the game's retries to store what it kept while the disk was full.
constexpr double kRoomAgainSeconds = 4;

// The kernel sends it, so it falls wherever the process happens to be, also in the middle of a write.
void KillAfter(std::chrono::microseconds delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const itimerspec when{.it_value = {delay.count() / 1'000'000, delay.count() % 1'000'000 * 1000 + 1}};
  timer_t timer;
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
    throw std::system_error(errno, std::generic_category(), "timer");
  }
}

// The real store, with each commit noted before and after.
class WatchedStore : public PreferenceBackend {
 public:
  WatchedStore(PreferenceBackend& store, Journal& journal) : store_(store), journal_(journal) {}

  // Hears the start of each commit that changes the balance.
  std::function<void()> onNewBalance;
  // While it is set, every commit fails as on a full disk, and nothing is journaled of it.
  bool full = false;
  // The template name of the dialog on top, if there is one.
  std::function<std::string()> topDialog;
  // Hear the start and the end of every commit.
  std::function<void()> beforeCommit;
  std::function<void()> afterCommit;

  PreferenceMap Load() override { return mirror_.stored = store_.Load(); }
  // What the commits so far have left.
  const PreferenceMap& stored() const { return mirror_.stored; }

  void Commit(const PreferenceChanges& changes) override {
    if (full) throw SaveError(SaveProblem::NoSpace, "database or disk is full");
    if (beforeCommit) beforeCommit();
    const auto before = StoredCoins(mirror_.stored);
    mirror_.Commit(changes);
    const auto after = StoredCoins(mirror_.stored);
    const std::string dialog = topDialog ? topDialog() : "";
    std::string line = fmt::format("saving {} {} {} {}", Digest(mirror_.stored), after.value_or(-1),
                                   StoredOwedCoins(mirror_.stored), dialog.empty() ? "-" : dialog);
    for (const std::string_view key : CarriedOverKeys()) {
      const auto change = changes.find(key);
      if (change == changes.end()) continue;
      line += fmt::format(" {}", key);
      if (!change->second) line += kForgotten;
    }
    if (changes.contains(kCreditedPurchasesKey)) line += fmt::format(" {}", kCreditedPurchasesKey);
    journal_.Add(line);
    if (onNewBalance && after != before) onNewBalance();
    store_.Commit(changes);
    journal_.Add("saved");
    if (afterCommit) afterCommit();
  }

 private:
  PreferenceBackend& store_;
  Journal& journal_;
  MemoryPreferences mirror_;
};

// Journals what appears on the screen and what goes, after each frame.
class OutcomeJournal {
 public:
  // What the store holds as the life begins may be finished and shown in its first frames.
  OutcomeJournal(const WatchedStore& store, Journal& journal) : store_(store), journal_(journal) {
    watch_.Begin(store.stored());
  }

  // A kill may fall inside a commit, which a call can make between two frames: a round that comes back
  // finished is shown and settled within one, and a double-up turns the cards down as it stores them. What
  // the screen holds as a commit begins is journaled before it.
  void AfterCommit() { committed_ = true; }

  void BeforeCommit() {
    const Outcomes shown = ShownOutcomes();
    for (auto place = journaled_.begin(); place != journaled_.end();) {
      if (shown.contains(place->first)) {
        ++place;
        continue;
      }
      journal_.Add("hide " + place->first);
      place = journaled_.erase(place);
    }
    for (const auto& [place, value] : shown) {
      const auto before = journaled_.find(place);
      if (before != journaled_.end() && before->second == value) continue;
      journal_.Add(fmt::format("show {}={}", place, value));
      journaled_[place] = value;
    }
  }

  void AfterFrame() {
    const std::size_t known = watch_.unrecorded().size();
    watch_.Look(store_.stored());
    for (std::size_t i = known; i < watch_.unrecorded().size(); ++i) {
      journal_.Add("unrecorded " + Line(watch_.unrecorded()[i]));
    }
    for (const auto& [place, value] : journaled_) {
      if (!watch_.now().contains(place)) journal_.Add("hide " + place);
    }
    // After a commit, all that still shows is journaled again: the ledger pairs it with the new store.
    if (std::exchange(committed_, false)) journaled_.clear();
    for (const auto& [place, value] : watch_.now()) {
      const auto before = journaled_.find(place);
      if (before == journaled_.end() || before->second != value)
        journal_.Add(fmt::format("show {}={}", place, value));
    }
    journaled_ = watch_.now();
  }

 private:
  // "place = value" as "place=value".
  static std::string Line(std::string described) {
    const std::size_t equals = described.rfind(" = ");
    return described.replace(equals, 3, "=");
  }

  const WatchedStore& store_;
  Journal& journal_;
  OutcomeWatch watch_;
  Outcomes journaled_;
  bool committed_ = false;
};

bool TapWhenReady(Driver& driver, std::string_view name, double patience) {
  for (double waited = 0; !driver.CanTap(name); waited += kLookEvery) {
    if (waited >= patience) return false;
    Idle(driver, kLookEvery);
  }
  driver.Tap(name);
  return true;
}

void Run(const Errand& errand, Driver& driver, WatchedStore& store, Journal& journal) {
  // While the disk is full the game holds more than it has saved.
  const auto noteBalance = [&] {
    if (!store.full) journal.Add(fmt::format("balance {}", driver.Coins()));
  };
  ExpectProgress();
  journal.Add(fmt::format("errand {}", errand.name));
  for (const std::string_view tap : errand.taps) {
    noteBalance();
    const bool optional = tap.ends_with('?');
    const std::string_view name = optional ? tap.substr(0, tap.size() - 1) : tap;
    if (const auto seconds = ParseDouble(tap)) {
      Idle(driver, *seconds);
    } else if (const auto move = tap.starts_with("clock ") ? ParseDouble(tap.substr(6)) : std::nullopt) {
      journal.Add(fmt::format("clock {}", *move));
      driver.MoveClock(*move);
    } else {
      if (name == errand.diskFillsAt) store.full = true;
      journal.Add(fmt::format("tap {}", name));
      if (!TapWhenReady(driver, name, optional ? 0 : kPatienceSeconds) && !optional) break;
    }
    Idle(driver, 1);
  }
  if (std::exchange(store.full, false)) Idle(driver, kRoomAgainSeconds);
  ReturnToLobby(driver);
  noteBalance();
}

}  // namespace

void Life::Live(Journal& journal) const {
  Dice dice(seed);
  const device::DiskFolder assets = device::FindAssets();
  if (doom && !doom->aimed) KillAfter(doom->delay);
  // Opening the store mends it, if it is damaged: a kill may fall in the middle of that too.
  journal.Add("opening");
  const auto opening = std::chrono::steady_clock::now();
  device::DataDirectory data(folder);
  journal.Add(fmt::format("opened {}", std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::chrono::steady_clock::now() - opening)
                                           .count()));
  WatchedStore store(data.preferences(), journal);
  ManualClock clock(start);
  clock.bootId = bootId;
  clock.sinceBoot = sinceBoot;
  SilentAudio audio;
  RecordingDesktop desktop;
  const auto log = [](LogLevel, std::string_view text) {
    if (!text.starts_with("Exception in ")) return;
    LogToStandardError(LogLevel::Error, text);
    std::abort();
  };
  Driver driver({.clock = clock,
                 .preferences = store,
                 .data = data.files(),
                 .assets = assets,
                 .audio = audio,
                 .desktop = desktop,
                 .seed = seed,
                 .log = log},
                clock);

  OutcomeJournal outcomes(store, journal);
  driver.afterFrame = [&outcomes] { outcomes.AfterFrame(); };
  store.beforeCommit = [&outcomes] { outcomes.BeforeCommit(); };
  store.afterCommit = [&outcomes] { outcomes.AfterCommit(); };
  store.topDialog = [&driver] {
    const std::vector<std::string> dialogs = driver.Dialogs();
    return dialogs.empty() ? std::string() : dialogs.back();
  };

  std::vector<Errand> errands(Rewards().begin(), Rewards().end());
  errands.insert(errands.end(), Games().begin(), Games().end());
  if (!buys) std::erase_if(errands, [](const Errand& errand) { return errand.buys; });
  if (doom) std::ranges::shuffle(errands, dice.source());
  const auto run = [&](const Errand& errand) {
    // The fewer times a reward comes, the more of them must be used.
    const int odds = errand.per == Errand::Per::Player ? 2 : errand.per == Errand::Per::Day ? 3 : 8;
    store.onNewBalance = [&, odds] {
      if (doom && doom->aimed && dice.OneIn(odds)) KillAfter(doom->delay);
    };
    Run(errand, driver, store, journal);
  };
  run(Arrival());
  for (const Errand& errand : errands) run(errand);
  if (!doom) return;

  for (int round = 0;; ++round) {
    if (round == kMostRounds) KillAfter(doom->delay);
    run(dice.Pick(Games()));
  }
}

std::size_t Digest(const PreferenceMap& stored) {
  std::string text;
  for (const auto& entry : stored) {
    // What a mending adds beside the record, until the player has read it, is no part of the record.
    if (entry.first == kSalvageReportKey) continue;
    std::visit([&](const auto& value) { text += fmt::format("{}={}\n", entry.first, value); }, entry.second);
  }
  return std::hash<std::string>()(text);
}

}  // namespace tools
