// What the local stand-ins for the outside services share.
#pragma once

#include <functional>
#include <string_view>

namespace sandbox {

enum class Behaviour { Ok, Fail, Silent };

// What services.json in the data folder says of a service ("ads", "store", "social", "online",
// "remote_config", "leaderboard" or "attribution"). The file is read once in a run; without it everything
// works.
Behaviour BehaviourOf(std::string_view service);

// Answers a request as a real service would, on a later frame: with `succeed`, with `fail` (which may be
// empty) or never, as the service's behaviour says.
void Answer(std::string_view service, std::function<void()> succeed, std::function<void()> fail = {});

// Which services have finished starting. Their stand-ins set these; those of analytics wait for them.
struct StartedServices {
  bool onlineServices = false;
  bool socialNetwork = false;
  bool attribution = false;
};
StartedServices& Started();

}  // namespace sandbox
