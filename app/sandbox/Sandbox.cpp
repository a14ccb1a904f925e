/*
 * Decides how each sandbox service behaves, as set in services.json in the data folder, and
 * answers requests to match. Answer looks the behaviour up by service name and posts one of the
 * caller's two callbacks, or neither.
 */
#include "app/sandbox/Sandbox.h"

#include <map>
#include <string>

#include "framework/core/Json.h"
#include "platform/engine/Host.h"
#include "platform/engine/Timer.h"

namespace sandbox {
namespace {

using namespace engine;

constexpr char kFile[] = "services.json";

struct Behaviours {
  Behaviours() {
    const auto file = Dervanto::ReadJsonObject(DataFolder(), kFile);
    // Without a file the map stays empty, which makes every service behave as "ok".
    if (!file) return;
    for (const auto& [service, word] : file->items()) {
      if (word == "fail") {
        of[service] = Behaviour::Fail;
      } else if (word == "silent") {
        of[service] = Behaviour::Silent;
      } else if (word != "ok") {
        // An unknown word is reported but not stored, so that service counts as "ok" too.
        LogWarning(R"({}: "{}" must be "ok", "fail" or "silent")", kFile, service);
      }
    }
  }

  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, Behaviour, std::less<>> of;
};

}  // namespace

Behaviour BehaviourOf(std::string_view service) {
  const auto& behaviours = PerGame<Behaviours>().of;
  const auto found = behaviours.find(service);
  return found == behaviours.end() ? Behaviour::Ok : found->second;
}

// A silent service calls neither function, so a caller that must have an answer needs its own time
// limit, as Respond has. An empty callback is skipped.
void Answer(std::string_view service, std::function<void()> succeed, std::function<void()> fail) {
  const Behaviour behaviour = BehaviourOf(service);
  if (behaviour == Behaviour::Silent) return;
  auto& answer = behaviour == Behaviour::Ok ? succeed : fail;
  if (answer) Post(std::move(answer));
}

StartedServices& Started() { return PerGame<StartedServices>(); }

}  // namespace sandbox
