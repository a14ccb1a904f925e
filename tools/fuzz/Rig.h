// The device on which a target runs, all in memory, and the checks that every target shares.
#pragma once

#include <initializer_list>
#include <optional>

#include "platform/engine/MemoryHost.h"
#include "tools/driver/Driver.h"

namespace tools::fuzz {

// Throws Failure unless it holds.
void Require(bool holds, std::string_view what);

struct Field {
  std::string name, value;
};
// The input's "name=value" lines, in order.
std::vector<Field> FieldsOf(std::string_view input);

// Keeps its own files in memory, over those of another folder if it has one, and notes a path that would
// leave it. The real folder refuses such a path, but the game should never ask.
class WatchedFolder : public engine::MemoryFolder {
 public:
  explicit WatchedFolder(const engine::Folder* below = nullptr) : below_(below) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::optional<std::uint64_t> SizeOf(std::string_view path) const override;
  bool Write(std::string_view path, std::string_view bytes) override;
  bool Append(std::string_view path, std::string_view bytes) override;
  bool Remove(std::string_view path) override;

  const std::optional<std::string>& strayPath() const { return strayPath_; }

 private:
  std::string_view Watch(std::string_view path) const;

  const engine::Folder* below_;
  mutable std::optional<std::string> strayPath_;
};

class Rig {
 public:
  static constexpr char kUserId[] = "player";

  // With the real assets, and the saved game of a player who has been welcomed already.
  Rig();

  // For a bare engine.
  engine::Host AsHost();
  // Quits a game that runs, and starts it.
  void Start(const std::function<void()>& start = app::StartGame);
  Driver& driver() { return *driver_; }

  // Taps the control if it can be tapped, and lets a second pass.
  void Try(std::string_view control);
  void Try(std::initializer_list<std::string_view> controls);
  // Collects or closes whatever is open, on the way to the lobby, and gives the balance there.
  std::int64_t Settle();
  // Throws Failure after a logged exception, a stray path, or with a negative balance.
  void Check() const;
  // Settles, and requires that a restart keeps the balance.
  void Finish();

  engine::MemoryHost host;  // But for its folders, which these two replace.
  WatchedFolder data;
  WatchedFolder assets;

 private:
  std::string exception_;
  std::optional<Driver> driver_;
};

}  // namespace tools::fuzz
