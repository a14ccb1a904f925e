// A real web server on the loopback interface, which remembers what it was asked.
#pragma once

#include <httplib.h>

#include <mutex>
#include <thread>

#include "tests/support/Process.h"

namespace testing {

// Serves from a thread of its own on a port that the system picks, and notes each GET request
// before the current handler, if there is one, answers it. The mutex guards requests_ and
// handler_, which the test's thread and the server's threads share.
class LocalServer {
 public:
  using Handler = httplib::Server::Handler;

  // The handler runs on one of the server's threads.
  explicit LocalServer(Handler handler = {},
                       std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : handler_(std::move(handler)), server_(std::move(server)) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy set
    // in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      requests_.push_back(request);
      const Handler answer = handler_;
      // The handler runs as a copy and without the lock, so it may take long, or call Answer or
      // TakeRequests, without a deadlock.
      lock.unlock();
      if (answer) answer(request, response);
    });
    // Binding before the thread starts means port_ is written once and Origin can read it without
    // the lock.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    Eventually([this] { return server_->is_running(); });
  }
  ~LocalServer() {
    server_->stop();
    thread_.join();
  }

  std::string Origin(const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_);
  }
  void Answer(Handler handler) {
    const std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }
  // Those since the last call.
  std::vector<httplib::Request> TakeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
  }

 private:
  std::mutex mutex_;
  Handler handler_;
  std::vector<httplib::Request> requests_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testing
