// Requests to web servers.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace services {

class Http {
 public:
  struct Request {
    std::string url;
    // Meant for the address's own server: they never follow a redirect to another.
    std::map<std::string, std::string> headers;
  };

  struct Response {
    std::optional<std::string> error;  // Why there is no answer. An error status is an answer.
    int status = 0;
    std::string body;

    bool Succeeded() const { return !error && status < 400; }
  };

  virtual ~Http() = default;

  // Whether the machine is connected to any network.
  virtual bool IsReachable() const = 0;
  // Returns at once, and answers exactly once on a later frame.
  virtual void Get(Request request, std::function<void(Response)> done) = 0;
};

}  // namespace services
