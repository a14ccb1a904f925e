// Stand-ins for the online services' account and for the remote configuration.
#pragma once

#include <map>

#include "platform/services/OnlineServices.h"
#include "platform/services/RemoteConfig.h"

namespace sandbox {

// Signs anyone in and needs no consents. It is "online" in services.json.
class SandboxOnlineServices : public services::OnlineServices {
 public:
  void Initialize(Done done) override;
  void CheckForRequiredConsents(Done done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void SignInAnonymously(Done done) override;

 private:
  bool signedIn_ = false;
};

// Serves remote-config.json of the data folder, and keeps a copy of it for the runs in which it cannot be
// read. It is "remote_config" in services.json.
class SandboxRemoteConfig : public services::RemoteConfig {
 public:
  void Fetch(const Request& request, std::function<void(services::ConfigOrigin)> done) override;
  bool HasValues() const override { return values_.has_value(); }
  std::optional<std::string> Find(std::string_view key) const override;

 private:
  services::ConfigOrigin Load(bool reachable);

  std::optional<std::map<std::string, std::string, std::less<>>> values_;
};

}  // namespace sandbox
