/*
 * Scales the drag threshold to the screen's density, logs the start-up figures, and hands out a
 * build number that its readers load from a JSON manifest into per-game state on first use.
 */
#include "framework/core/EngineConfig.h"

#include <algorithm>
#include <utility>

#include "framework/core/Json.h"
#include "framework/core/PSAssetManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Text.h"
#include "platform/ui/Input.h"

namespace Dervanto {
namespace {

// The density that the default drag threshold suits.
constexpr float kReferenceDpi = 160;

struct Build {
  bool manifestLoaded = false;
  std::string number;
};

}  // namespace

void EngineConfig::ConfigureEngineParams() {
  Input& input = Input::Get();
  // The threshold only grows: 10 at 320 dpi becomes 20, while at 80 dpi the scaled 5 loses to the
  // 10 already set. The result replaces its own input, so a second call at 320 dpi would make it
  // 40.
  input.dragThreshold =
      std::max(input.dragThreshold, std::trunc(GetHost().dpi * input.dragThreshold / kReferenceDpi));
  input.multiTouch = true;

  LogInfo("Time since start: {:.3f}", Time());
  LogInfo("Real time since start-up: {:.3f}", RealTime());
  const Rect safe = SafeArea();
  LogInfo("Screen Safe Area (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", safe.x, safe.y, safe.width,
          safe.height);
}

std::string EngineConfig::buildNumber() {
  if (!PerGame<Build>().manifestLoaded) ProcessBuildManifest();
  return PerGame<Build>().number;
}

int EngineConfig::buildNumberInt() {
  const auto number = ParseInt64(buildNumber());
  if (number && std::in_range<int>(*number)) return static_cast<int>(*number);
  LogInfo("The build number \"{}\" is not a whole number", Loggable(buildNumber()));
  return 0;
}

void EngineConfig::ProcessBuildManifest() {
  Build& build = PerGame<Build>();
  // Set before the load, so that a missing or malformed manifest is not tried again at each
  // request for the number.
  build.manifestLoaded = true;
  const TextAsset text = PSAssetManager::Load<TextAsset>("build-manifest.json");
  if (!text) return;
  const auto manifest = ParseJsonObject(*text);
  if (!manifest) {
    LogWarning("manifest parse failed");
  } else if (manifest->contains("buildNumber")) {
    build.number = JsonText(manifest->at("buildNumber"));
  }
}

}  // namespace Dervanto
