// The game's program: puts the machine's parts together and hands them to the engine.
#include "app/Game.h"
#include "platform/device/CommandLine.h"
#include "platform/device/Services.h"
#include "platform/device/SystemClock.h"
#include "platform/device/storage/DataDirectory.h"
#include "platform/device/window/GameLoop.h"

int main(int argc, char** argv) {
  std::string dataPath;
  engine::Vec2 size{1280, 720};
  const device::Program program{
      "tarsivo",
      "Keno and video poker for play money.",
      {device::DataDirOption(dataPath, "the folder for the player's data (~/.local/share/tarsivo)"),
       device::SizeOption(size)}};

  return program.Run(argc, argv, [&] {
    device::QuitOnSignals();
    const device::DiskFolder assets = device::FindAssets();
    device::DataDirectory data(dataPath.empty() ? device::DataDirectory::Default() : dataPath);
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
    device::ProvideServices();
    app::StartGame();
    device::RunGameLoop(game, window, speakers);
  });
}
