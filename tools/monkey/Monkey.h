// Makes up one player's script as it goes, and plays it. It touches the game through script lines alone, so
// those lines repeat the run.
#pragma once

#include <fmt/core.h>

#include "tools/monkey/Coverage.h"
#include "tools/monkey/Playground.h"
#include "tools/stress/Journal.h"
#include "tools/stress/Stress.h"

namespace tools {

class Monkey {
 public:
  // Each line goes into `script` before it is run.
  Monkey(std::uint64_t seed, Coverage& coverage, Journal& script);

  // Starts the game as a player of some kind, does that many things, checks the game and quits it.
  void Play(std::int64_t actions);

 private:
  template <class... Args>
  void Do(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...);
    script_.Add(line);
    playground_.Run(line);
  }

  void Act();

  // The pointer and the keyboard, in MonkeyHands.cpp.
  void Tap();
  void DoubleTap();
  void KeepTapping();
  void TapAnywhere();
  void TapTwoAtOnce();
  void Hold();
  void Drag();
  void TurnWheel();
  void Type();
  // The middle of a control that a press would reach, preferring those that were seldom pressed.
  engine::Vec2 ChooseControl();
  // Scrolls a control in a list into view; false unless a press would reach it then.
  bool WheelTo(const engine::Object& control);
  engine::Vec2 Anywhere();
  void Click(engine::Vec2 pixel);
  void Pointer(std::string_view event, engine::Vec2 pixel);

  // Time, the device and the outside world.
  void Wait();
  void WatchVideo() { Do("idle {:.1f}", dice_.Real(4, 5.5)); }
  void Resize();
  void Pause();
  void JumpClock();
  void OpenLink();
  void Restart();
  void Paint() { Do("paint"); }
  void Start();
  void TakeOnAPast();
  void SetOutsideWorld();

  void CheckRest() { Do("check-rest"); }
  void CheckLobby();

  Dice dice_;
  Coverage& coverage_;
  Journal& script_;
  // By the kind of control. A player who shuns some and loves others goes deeper than one who likes all
  // alike.
  std::map<std::string, double> tastes_;
  Playground playground_;
};

}  // namespace tools
