// A fixture with an empty running engine, a manual clock and storage in memory.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/MemoryHost.h"
#include "tests/support/LogWatch.h"

namespace testing {

class EngineTest : public Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() {
    // Analytics settings that choose no service, so that reporting an event needs no set-up.
    host.assets.files["VentrikSettings.json"] = "{}";
    Restart();
  }

  // Quits in good order and starts an empty engine on the same storage.
  void Restart() {
    game.reset();
    engine::Host settings = host.AsHost();
    settings.log = log.Sink();
    game.emplace(settings);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      host.clock.Advance(kFrame);
      game->Step(kFrame);
    }
  }
  void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  LogWatch log;
  engine::MemoryHost host;
  std::optional<engine::Engine> game;
};

}  // namespace testing
