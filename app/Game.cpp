/*
 * Assembles the game by running one installer per feature over a shared Scene, all inside a
 * template that StartGame instantiates under the engine's root.
 */
#include "app/Game.h"

#include "app/features/Analytics.h"
#include "app/features/Bonuses.h"
#include "app/features/FrameworkDialogs.h"
#include "app/features/Keno.h"
#include "app/features/OnlineServices.h"
#include "app/features/Progress.h"
#include "app/features/Shell.h"
#include "app/features/Social.h"
#include "app/features/Store.h"
#include "app/features/Support.h"
#include "app/features/VideoPoker.h"
#include "app/screens/Home.h"
#include "app/screens/Lobby.h"

namespace app {
namespace {

using namespace Dervanto;

// BuildShell comes first because the installers need its scene. The order among them can matter
// too: if two register dialogs for the same content type, the earlier one is opened. The Scene
// ends with this function, while the objects it refers to stay in the tree.
void BuildGame(Object& root) {
  const Scene scene = BuildShell(root);
  InstallOnlineServices(scene);
  InstallAnalytics(scene);
  InstallFrameworkDialogs(scene);
  InstallBonuses(scene);
  InstallStore(scene);
  InstallProgress(scene);
  InstallHome(scene);
  InstallLobby(scene);
  InstallVideoPoker(scene);
  InstallKeno(scene);
  InstallSocial(scene);
  InstallSupport(scene);
  InstallApplication(scene);
}

}  // namespace

// As a template, so that nothing wakes before all of it stands.
void StartGame() { Template("Game", BuildGame).Instantiate(Root()); }

}  // namespace app
