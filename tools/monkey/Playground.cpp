#include "tools/monkey/Playground.h"

#include <sstream>

#include "framework/core/Coins.h"
#include "framework/core/Deployment.h"
#include "platform/device/storage/DiskFolder.h"
#include "platform/ui/Input.h"
#include "tools/driver/Commands.h"
#include "tools/monkey/Checks.h"
#include "tools/stress/Stress.h"
#include "tools/stress/WayBack.h"

namespace tools {
namespace {

using namespace engine;

class Arguments {
 public:
  explicit Arguments(std::string_view line) : stream_(std::string(line)) {}

  template <class T>
  T Next() {
    T value{};
    if (!(stream_ >> value)) throw Failure("An argument is missing or wrong: " + stream_.str());
    return value;
  }
  std::string Word() { return Next<std::string>(); }
  Vec2 Pair() { return {Next<float>(), Next<float>()}; }
  std::string Rest() {
    std::string rest;
    std::getline(stream_ >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream stream_;
};

Key KeyNamed(const std::string& name) {
  const std::map<std::string, Key> keys{
      {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Escape}, {"paste", Key::Paste}};
  return keys.at(name);
}

}  // namespace

std::string Playground::Run(std::string_view line) {
  if (line.empty() || line.starts_with('#')) return "";
  std::string answer;
  try {
    if (!RunOwn(line)) answer = Execute(line, driver(), host_.desktop);
  } catch (const Failure&) {
    if (exception_.empty()) throw;  // Otherwise that is the cause, and the better report.
  }
  if (!exception_.empty()) throw Failure(exception_);
  if (!fault_.empty()) throw Failure(fault_);
  // Typing with no field in focus is no fault.
  if (answer.starts_with(R"({"ok":false)") && !line.starts_with("type ")) throw Failure(answer);
  if (driver_ && driver_->Coins() < 0) throw Failure("The balance is negative");
  return answer;
}

bool Playground::RunOwn(std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  // Where there are two arguments, the first is read in a statement of its own to fix their order.
  const std::pair<std::string_view, std::function<void()>> commands[] = {
      {"start SEED W H",
       [&] {
         const auto seed = arguments.Next<std::uint64_t>();
         Start(seed, arguments.Pair());
       }},
      {"quit",
       [&] {
         EndGame();
         OweSights();
       }},
      {"crash", [&] { Crash(); }},

      // These three also work while the game is closed.
      {"clock SECONDS", [&] { host_.clock.Advance(arguments.Next<double>()); }},
      {"store KEY INTEGER",
       [&] {
         const std::string key = arguments.Word();
         host_.preferences.stored[key] = arguments.Next<std::int64_t>();
       }},
      {"file NAME TEXT...",
       [&] {
         const std::string file = arguments.Word();
         host_.data.Write(file, arguments.Rest());
       }},

      {"setting NAME TEXT...",
       [&] {
         const std::string setting = arguments.Word();
         Dervanto::SetDeploymentSetting(setting, arguments.Rest());
       }},
      {"idle SECONDS", [&] { Idle(driver(), arguments.Next<double>()); }},
      {"wheel X Y NOTCHES",
       [&] {
         const Vec2 pixel = arguments.Pair();
         Input::Get().Wheel(pixel, {0, arguments.Next<float>()});
       }},
      {"key NAME", [&] { Input::Get().Press(KeyNamed(arguments.Word())); }},
      {"paint", [&] { driver().Paint(); }},

      {"check-rest", [&] { CheckAtRest(driver(), stored()); }},
      {"check-lobby", [&] { ReturnToLobby(driver()); }},
  };
  for (const auto& [usage, run] : commands) {
    if (usage.substr(0, usage.find(' ')) != name) continue;
    run();
    return true;
  }
  return false;
}

Driver& Playground::driver() {
  if (!driver_) throw Failure("The game is not running");
  return *driver_;
}

void Playground::Start(std::uint64_t seed, Vec2 size) {
  static const device::DiskFolder assets = device::FindAssets();
  if (driver_) {
    EndGame();
    OweSights();
  }
  // A start pays what an earlier run left owing.
  std::optional<std::int64_t> saved = StoredCoins(stored());
  if (saved) *saved = Dervanto::SaturatingAdd(*saved, StoredOwedCoins(stored()));
  driver_.emplace(Host{.clock = host_.clock,
                       .preferences = host_.preferences,
                       .data = host_.data,
                       .assets = assets,
                       .audio = host_.audio,
                       .desktop = host_.desktop,
                       .screenSize = size,
                       .seed = seed,
                       .log = [this](LogLevel level, std::string_view text) { Hear(level, text); }},
                  host_.clock);
  // What the store holds as the life begins may be finished and shown in its first frames.
  outcomes_.emplace();
  outcomes_->Begin(stored());
  driver_->afterFrame = [this] { AfterFrame(); };
  host_.preferences.onCommit = [this](const PreferenceChanges& changes) { BeforeCommit(changes); };
  if (saved && driver_->Coins() != *saved) {
    throw Failure(fmt::format("{} coins were saved, and the game starts with {}", *saved, driver_->Coins()));
  }
}

// Nothing that the game writes on its way out lasts.
void Playground::Crash() {
  PreferenceMap preferences = stored();
  auto files = host_.data.files;
  EndGame();
  host_.preferences.stored = std::move(preferences);
  host_.data.files = std::move(files);
  OweSights();
}

// What a quit writes pays or keeps what is stored, and decides nothing new.
void Playground::EndGame() {
  host_.preferences.onCommit = nullptr;
  driver_.reset();
}

void Playground::OweSights() {
  if (!outcomes_) return;
  for (const auto& outcome : outcomes_->now()) {
    if (HoldsRoundOf(stored(), outcome.first)) owedSights_.emplace(outcome.first, outcome.second);
  }
  outcomes_.reset();
}

void Playground::AfterFrame() {
  outcomes_->Look(stored());
  if (!outcomes_->unrecorded().empty() && fault_.empty()) {
    fault_ = fmt::format("The game showed {} before storing its round", outcomes_->unrecorded().front());
  }
  for (const auto& outcome : outcomes_->now()) owedSights_.erase({outcome.first, outcome.second});
}

// A commit is heard before it is stored, and within the game's own call: the fault is kept for Run to report.
void Playground::BeforeCommit(const PreferenceChanges& changes) {
  // A round that comes back finished may be shown and settled within one frame: what the screen holds as the
  // commit begins has been shown again.
  for (const auto& outcome : ShownOutcomes()) owedSights_.erase({outcome.first, outcome.second});
  for (const auto& [place, value] : owedSights_) {
    const auto keys = RoundKeysOf(place);
    const bool changesRound =
        std::ranges::any_of(keys, [&](std::string_view key) { return changes.contains(key); });
    if (changesRound && fault_.empty()) {
      fault_ = fmt::format(
          "The game showed {} = {} as it ended, and changed its round after the restart "
          "without showing it again",
          place, value);
    }
  }
}

void Playground::Hear(LogLevel level, std::string_view text) {
  if (level == LogLevel::Info) return;
  if (text.starts_with("Exception in ") && exception_.empty()) exception_ = text;
  if (onComplaint) onComplaint(text);
}

}  // namespace tools
