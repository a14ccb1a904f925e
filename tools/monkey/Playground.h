// One player's device, in memory, and the script language that plays on it: the driver's commands, and those
// of the table in Playground.cpp. A line that starts with "#" is a remark.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/MemoryHost.h"
#include "tools/driver/Driver.h"
#include "tools/stress/Outcomes.h"

namespace tools {

class Playground {
 public:
  // Gives the driver's answer, or nothing for a command of the playground's own. Throws Failure when the game
  // logs an exception, the balance is negative, or a check that the line asks for does not hold.
  std::string Run(std::string_view line);

  // Throws while the game is not running.
  Driver& driver();
  const engine::PreferenceMap& stored() const { return host_.preferences.stored; }
  // Hears the warnings and errors.
  std::function<void(std::string_view)> onComplaint;

 private:
  bool RunOwn(std::string_view line);
  void Start(std::uint64_t seed, engine::Vec2 size);
  void Crash();
  void EndGame();
  void Hear(engine::LogLevel level, std::string_view text);
  // Outcomes on the screen as the game ended whose round the store still holds: the next run must show them
  // again before it changes that round.
  void OweSights();
  void AfterFrame();
  void BeforeCommit(const engine::PreferenceChanges& changes);

  engine::MemoryHost host_;
  std::string exception_;
  std::string fault_;  // The first outcome check that did not hold.
  std::optional<OutcomeWatch> outcomes_;
  std::set<std::pair<std::string, std::string>> owedSights_;
  std::optional<Driver> driver_;
};

}  // namespace tools
