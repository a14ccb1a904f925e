// A hosted backend's client: player accounts, push tokens and leaderboards. The game provides none.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

using BackendValue = std::variant<std::monostate, std::int64_t, std::string>;
using BackendData = std::vector<std::pair<std::string, BackendValue>>;

struct BackendError {
  enum class Code { UnexpectedError, Refused };
  Code code = Code::UnexpectedError;
  std::string description;
};

struct BackendScore {
  int score = 0;
  BackendData data;
};

// A call may throw when it cannot even make its request.
class BackendClient {
 public:
  struct Player {
    std::string id;
    std::string secret;
  };
  struct Standing {
    int highScore = 0;
    int totalUsers = 0;
  };
  template <class... Answer>
  using Success = std::function<void(Answer...)>;
  using Failure = std::function<void(BackendError)>;

  virtual ~BackendClient() = default;
  virtual void CreatePlayer(Success<Player> success, Failure failure) = 0;
  virtual void RegisterPushToken(const std::string& type, const std::string& token, Success<> success,
                                 Failure failure) = 0;
  virtual void GetScores(const std::string& key, Success<std::vector<BackendScore>> success,
                         Failure failure) = 0;
  virtual void AddScore(const std::string& key, const BackendScore& score, Success<Standing> success,
                        Failure failure) = 0;
};

}  // namespace services
