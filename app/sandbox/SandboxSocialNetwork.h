// A stand-in for the social network: one test player, a dozen test friends, and a few requests from them.
#pragma once

#include <set>

#include "app/sandbox/SandboxSheet.h"
#include "platform/services/SocialNetwork.h"

namespace sandbox {

// It is "social" in services.json. Its login and the deleted requests last in social-network.json of the
// data folder; the token does not, and is made anew in each run.
class SandboxSocialNetwork : public services::SocialNetwork {
 public:
  void Initialize(std::function<void()> done, std::function<void(bool)> onHideGame) override;
  bool IsInitialized() const override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) override;
  void LogOut() override;
  std::optional<AccessToken> CurrentAccessToken() const override { return token_; }
  void Graph(Method method, const std::string& pathAndQuery, Done done) override;
  void SendAppRequest(const AppRequest& request, Done done) override;
  void ShareLink(const std::string& url, Done done) override;

 private:
  // Covers the game with a sheet, and after "Confirm" answers with what `serve` gives.
  void Ask(SheetContent sheet, Done done, std::function<Result()> serve);
  Result Get(const std::string& path) const;
  Result Delete(const std::string& requestId);
  void IssueToken(std::vector<std::string> permissions);
  void Load();
  bool Save() const;

  std::function<void(bool)> onHideGame_;
  std::optional<AccessToken> token_;
  std::set<std::string> deleted_;
};

}  // namespace sandbox
