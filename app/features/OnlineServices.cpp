/*
 * Provides the sandbox's online services and remote configuration, and makes the scene's overlay
 * the layer for the sandbox's sheets.
 */
#include "app/features/OnlineServices.h"

#include "app/sandbox/SandboxOnlineServices.h"
#include "app/sandbox/SandboxSheet.h"

namespace Dervanto {

void InstallOnlineServices(const Scene& scene) {
  Provide<services::OnlineServices>(std::make_shared<sandbox::SandboxOnlineServices>());
  Provide<services::RemoteConfig>(std::make_shared<sandbox::SandboxRemoteConfig>());
  sandbox::SandboxSheet::SetLayer(scene.overlay);
}

}  // namespace Dervanto
