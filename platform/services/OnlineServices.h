// The online services' account: start, analytics consents and anonymous sign-in.
//
// Every request is answered exactly once, on a later frame, and fails when kGiveUpSeconds pass.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

class OnlineServices {
 public:
  struct Result {
    std::optional<std::string> error;     // None on success.
    std::vector<std::string> consentIds;  // Only from CheckForRequiredConsents.
  };
  using Done = std::function<void(Result)>;

  virtual ~OnlineServices() = default;

  virtual void Initialize(Done done) = 0;
  // Which consents the player has still to give.
  virtual void CheckForRequiredConsents(Done done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignInAnonymously(Done done) = 0;
};

}  // namespace services
