// HTTP and HTTPS through libcurl, with certificates checked. Each request runs on a thread of its own,
// because even libcurl's non-blocking interface can stall on a name look-up or on loading the trusted
// certificates.
#pragma once

#include <chrono>

#include "platform/services/Http.h"

namespace device {

class CurlHttp : public services::Http {
 public:
  // The time-out holds for each step of a chain of redirects.
  explicit CurlHttp(std::chrono::milliseconds timeout = std::chrono::seconds(30)) : timeout_(timeout) {}

  bool IsReachable() const override;
  // A request that is still under way when the game quits is abandoned.
  void Get(Request request, std::function<void(Response)> done) override;

 private:
  std::chrono::milliseconds timeout_;
};

}  // namespace device
