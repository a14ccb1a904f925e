// The engine's settings at start, and the build number from the manifest that the build writes.
#pragma once

#include <string>

namespace Dervanto {

class EngineConfig {
 public:
  // Sets up input for the screen's density. The pace of 60 frames a second is the window loop's own.
  static void ConfigureEngineParams();

  // Empty when the manifest gave none.
  static std::string buildNumber();
  // 0, with the reason logged, when it is missing or not a number.
  static int buildNumberInt();
  // Reads assets/build-manifest.json. The two above do so on first use.
  static void ProcessBuildManifest();
};

}  // namespace Dervanto
