// The social network's client: login, graph requests, and its own request and share windows.
//
// Every request is answered exactly once, on a later frame. One that the network leaves unanswered fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

class SocialNetwork {
 public:
  struct AccessToken {
    std::string userId;
    std::string text;  // A secret.
    std::vector<std::string> permissions;
  };

  // Never log one whole: it may hold the token and the player's profile.
  struct Result {
    std::string error;  // Empty on success.
    bool cancelled = false;
    std::string body;                     // Of a graph request: JSON, or the bytes of a picture file.
    std::vector<std::string> recipients;  // Of an app request: whom the player confirmed.
    std::string postId;                   // Of a share; may be empty.
  };
  using Done = std::function<void(Result)>;

  enum class Method { Get, Delete };

  struct AppRequest {
    std::string message;
    std::vector<std::string> to;  // With none, the player chooses.
    std::optional<int> maxRecipients;
    std::string data;  // Handed to the recipient with the request.
    std::string title;
  };

  virtual ~SocialNetwork() = default;

  // `done` runs whether or not it worked. `onHideGame` hears false when one of the network's windows covers
  // the game, and true when the game shows again.
  virtual void Initialize(std::function<void()> done, std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) = 0;
  virtual void LogOut() = 0;
  // The client keeps its own login from one run to the next.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

  // The client adds the access token.
  virtual void Graph(Method method, const std::string& pathAndQuery, Done done) = 0;
  virtual void SendAppRequest(const AppRequest& request, Done done) = 0;
  virtual void ShareLink(const std::string& url, Done done) = 0;
};

}  // namespace services
