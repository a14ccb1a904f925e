/*
 * Runs the game against a host held in memory and turns whatever goes wrong into a Failure. The
 * log callback keeps the first exception and the folders keep a stray path, both noted without
 * interrupting the game; Check later throws for them. Start, Try, Settle and Finish each call
 * Check, while a target that builds a bare engine from AsHost must call it itself.
 */
#include "tools/fuzz/Rig.h"

#include <cstdlib>
#include <sstream>

#include "platform/device/storage/DiskFolder.h"
#include "platform/ui/DrawList.h"
#include "tools/stress/Stress.h"
#include "tools/stress/WayBack.h"

namespace tools::fuzz {
namespace {

using namespace engine;

// Looked up once per process, and static so that the pointer outlives every Rig that holds it.
const Folder& RealAssets() {
  static const device::DiskFolder assets = device::FindAssets();
  return assets;
}

}  // namespace

void Require(bool holds, std::string_view what) {
  if (!holds) throw Failure(fmt::format("This does not hold: {}", what));
}

// Splits at the first '=', so "a=b=c" gives the name "a" and the value "b=c". Lines without one
// are skipped.
std::vector<Field> FieldsOf(std::string_view input) {
  std::vector<Field> fields;
  std::istringstream lines{std::string(input)};
  for (std::string line; std::getline(lines, line);) {
    const std::size_t sign = line.find('=');
    if (sign != line.npos) fields.push_back({line.substr(0, sign), line.substr(sign + 1)});
  }
  return fields;
}

std::string_view WatchedFolder::Watch(std::string_view path) const {
  // The added slashes let one search find ".." at the start, middle or end: "../x" becomes
  // "/../x/". A name such as "a..b" doesn't match.
  const bool climbs = fmt::format("/{}/", path).find("/../") != path.npos;
  if (climbs || path.starts_with('/') || path.find('\0') != path.npos) strayPath_ = path;
  return path;
}

std::optional<std::string> WatchedFolder::Read(std::string_view path) const {
  // A file of its own hides the one below.
  return files.contains(Watch(path)) || !below_ ? MemoryFolder::Read(path) : below_->Read(path);
}

std::optional<std::uint64_t> WatchedFolder::SizeOf(std::string_view path) const {
  return files.contains(Watch(path)) || !below_ ? MemoryFolder::SizeOf(path) : below_->SizeOf(path);
}

bool WatchedFolder::Write(std::string_view path, std::string_view bytes) {
  return MemoryFolder::Write(Watch(path), bytes);
}

bool WatchedFolder::Append(std::string_view path, std::string_view bytes) {
  return MemoryFolder::Append(Watch(path), bytes);
}

// Removes only the folder's own copy; a file of that name below can then be read again.
bool WatchedFolder::Remove(std::string_view path) { return MemoryFolder::Remove(Watch(path)); }

Rig::Rig() : assets(&RealAssets()) {
  host.preferences.stored = {{"user_id", kUserId},
                             {"session", std::int64_t{5}},
                             {"four_card_keno_coins_migrated", std::int64_t{1}},
                             {"currency_lowBits", std::int64_t{100'000}},
                             {"currency_highBits", std::int64_t{0}}};
}

Host Rig::AsHost() {
  // The callback holds this Rig's address, so the Rig must neither move nor go away while an
  // engine uses the host.
  const auto hear = [this, echo = std::getenv("TARSIVO_FUZZ_LOG")](LogLevel level, std::string_view text) {
    if (echo) LogToStandardError(level, text);
    if (level == LogLevel::Error && text.starts_with("Exception in ") && exception_.empty())
      exception_ = text;
  };
  return {.clock = host.clock,
          .preferences = host.preferences,
          .data = data,
          .assets = assets,
          .audio = host.audio,
          .desktop = host.desktop,
          .seed = 1,
          .log = hear};
}

void Rig::Start(const std::function<void()>& start) {
  // emplace destroys a running game before it builds the next, so two never share the host.
  driver_.emplace(AsHost(), host.clock, start);
  Idle(driver(), 3);
  Check();
}

void Rig::Try(std::string_view control) {
  try {
    // A control that can't be tapped is no failure, since the input may name one that isn't there.
    // Other exceptions pass through.
    driver().Tap(control);
  } catch (const DriverError& obstacle) {
    LogInfo("Passing over a tap: {}", obstacle.what());
  }
  Idle(driver(), 1);
  Check();
}

void Rig::Try(std::initializer_list<std::string_view> controls) {
  for (const std::string_view control : controls) Try(control);
}

std::int64_t Rig::Settle() {
  // Labels set their text only when they are drawn.
  DrawList list;
  BuildDrawList(list);
  ReturnToLobby(driver());
  Check();
  return driver().Coins();
}

void Rig::Check() const {
  // Comes first, since an exception may be what caused the other conditions.
  if (!exception_.empty()) throw Failure(exception_);
  for (const WatchedFolder* folder : {&data, &assets}) {
    if (folder->strayPath()) throw Failure("A path leaves its folder: " + *folder->strayPath());
  }
  Require(!driver_ || driver_->Coins() >= 0, "the balance is not negative");
}

void Rig::Finish() {
  const std::int64_t coins = Settle();
  // The new driver gets the same preferences and files, so the balance has to come from what the
  // last run stored.
  driver_.emplace(AsHost(), host.clock);
  Check();
  Require(driver().Coins() == coins, "the next run starts with the same balance");
}

}  // namespace tools::fuzz
