/*
 * Answers the account calls, and loads the remote configuration from a file. Account calls go
 * through Respond, and their success steps set the flags that others read. Fetch always ends in
 * Load, which chooses between the fresh file, the cached copy and nothing, fills values_ for Find,
 * and reports which of these it was.
 */
#include "app/sandbox/SandboxOnlineServices.h"

#include "app/sandbox/Respond.h"
#include "app/sandbox/Sandbox.h"
#include "framework/core/Json.h"
#include "platform/services/GiveUp.h"

namespace sandbox {
namespace {

using namespace Dervanto;
using services::ConfigOrigin;
using Result = services::OnlineServices::Result;

constexpr Outage kOutage{"online", "The online services are unavailable",
                         "The online services did not answer"};
constexpr char kConfigFile[] = "remote-config.json";
constexpr char kCacheFile[] = "remote-config.cache.json";

}  // namespace

void SandboxOnlineServices::Initialize(Done done) {
  Respond(kOutage, std::move(done), [] {
    Started().onlineServices = true;
    return Result{};
  });
}

void SandboxOnlineServices::CheckForRequiredConsents(Done done) {
  Respond(kOutage, std::move(done), [] { return Result{}; });
}

void SandboxOnlineServices::SignInAnonymously(Done done) {
  Respond(kOutage, std::move(done), [this] {
    signedIn_ = true;
    return Result{};
  });
}

void SandboxRemoteConfig::Fetch(const Request& /*request*/, std::function<void(ConfigOrigin)> done) {
  // The closing false is the value for giving up, so a service that never answers is treated like
  // an unreachable one.
  const auto answer =
      services::AnswerOrGiveUp<bool>([this, done](bool reachable) { done(Load(reachable)); }, false);
  Answer(
      "remote_config", [answer] { answer(true); }, [answer] { answer(false); });
}

ConfigOrigin SandboxRemoteConfig::Load(bool reachable) {
  // Empty both when the service is unreachable and when the file can't be read; either way the
  // cache is next.
  const auto fresh = reachable ? ReadJsonObject(DataFolder(), kConfigFile) : std::nullopt;
  const auto config = fresh ? fresh : ReadJsonObject(DataFolder(), kCacheFile);
  // Old values go even if nothing replaces them, so HasValues agrees with the Default reported
  // below.
  values_.reset();
  if (!config) return ConfigOrigin::Default;

  // Even an empty configuration counts as having values, though Find then has nothing for any key.
  values_.emplace();
  for (const auto& [key, value] : config->items()) (*values_)[key] = JsonText(value);
  if (!fresh) return ConfigOrigin::Cached;
  // Only a fresh configuration refreshes the cache. A failed write costs just the copy: the values
  // are loaded and still count as Remote.
  if (!DataFolder().Write(kCacheFile, fresh->dump())) LogWarning("Could not write {}", kCacheFile);
  return ConfigOrigin::Remote;
}

std::optional<std::string> SandboxRemoteConfig::Find(std::string_view key) const {
  if (!values_) return std::nullopt;
  const auto found = values_->find(key);
  return found == values_->end() ? std::nullopt : std::optional(found->second);
}

}  // namespace sandbox
