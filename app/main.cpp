// The game's program: puts the machine's parts together and hands them to the engine.
#include "app/Game.h"
#include "platform/device/CommandLine.h"
#include "platform/device/CurlHttp.h"
#include "platform/device/Services.h"
#include "platform/device/SystemClock.h"
#include "platform/device/storage/DataDirectory.h"
#include "platform/device/storage/Keyring.h"
#include "platform/device/window/GameLoop.h"
#include "platform/engine/PerGame.h"

// The options write into dataPath and size, so these two locals are declared before the program
// and outlive its run. A size that isn't given stays 1280 by 720.
int main(int argc, char** argv) {
  std::string dataPath;
  engine::Vec2 size{1280, 720};
  const device::Program program{
      "tarsivo",
      "Keno and video poker for play money.",
      {device::DataDirOption(dataPath, "the folder for the player's data (~/.local/share/tarsivo)"),
       device::SizeOption(size)}};

  // By the time this body runs, the options have been read; an empty dataPath then means the
  // default folder. The parts are locals, destroyed in reverse order, so the engine goes before
  // the window, speakers and clock it was given.
  return program.Run(argc, argv, [&] {
    device::QuitOnSignals();
    const device::DiskFolder assets = device::FindAssets();
    device::DataDirectory data(dataPath.empty() ? device::DataDirectory::Default() : dataPath);
    // Before the window, so that it fetches its secrets while that opens.
    const auto keyring = std::make_shared<device::Keyring>(data.files());
    device::Window window("Tarsivo", size, assets);
    device::Speakers speakers(assets);
    device::SystemClock clock;
    engine::Engine game({.clock = clock,
                         .preferences = data.preferences(),
                         .data = data.files(),
                         .assets = assets,
                         .audio = speakers,
                         .desktop = window,
                         .screenSize = window.PixelSize(),
                         .dpi = window.Dpi(),
                         .version = device::Version()});
    // The services are provided once the engine exists and before StartGame, so the features find
    // the credential store and HTTP ready while they are being installed.
    device::ProvideServices();
    engine::Provide<services::CredentialStore>(keyring);
    engine::Provide<services::Http>(std::make_shared<device::CurlHttp>());
    app::StartGame();
    device::RunGameLoop(game, window, speakers);
  });
}
