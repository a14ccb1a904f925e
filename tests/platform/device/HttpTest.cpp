/*
 * Sends real requests through device::CurlHttp to servers that run inside the test, and steps the
 * game's frames until an answer arrives. The servers' handlers run on threads of their own and are
 * held back by a promise where a test needs a silent server. Send clears the last answer and
 * starts a request, Await steps until the next one is there, and Get does both.
 */
#include <csignal>
#include <future>

#include "platform/device/CurlHttp.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using services::Http;

class HttpTest : public EngineTest {
 protected:
  void Send(const std::string& url, std::chrono::milliseconds timeout = 60s) {
    answer.reset();
    // The CurlHttp is a temporary that is gone when this statement ends, so a request has to
    // outlive the object that started it.
    device::CurlHttp(timeout).Get({url, {{"Key", "secret"}}},
                                  [this](Http::Response given) { answer = given; });
  }
  Http::Response Await() {
    EXPECT_TRUE(Eventually([&] { return Step(), answer.has_value(); }));
    return answer.value();
  }
  Http::Response Get(const std::string& url) { return Send(url), Await(); }

  std::optional<Http::Response> answer;
};

TEST_F(HttpTest, FramesGoOnWhileTheServerThinksAndASilentOneTimesOut) {
  std::promise<void> release;
  // A shared future, because the handler runs once for each request and all of them wait for the
  // one release.
  LocalServer server([released = release.get_future().share()](auto&, httplib::Response& response) {
    released.wait();
    response.status = 404;
    response.body = "late";
  });
  Send(server.Origin(), 50ms);
  EXPECT_EQ(Await().error, "Timeout was reached");

  // The first request's handler is still waiting here, so the server has to answer this one on
  // another thread.
  Send(server.Origin());
  Step(60);
  EXPECT_FALSE(answer);
  release.set_value();
  const Http::Response response = Await();
  // A 404 is an answer like any other: it has a status and a body, and no error.
  EXPECT_EQ(std::tuple(response.error, response.status, response.body),
            std::tuple(std::nullopt, 404, "late"));
}

TEST_F(HttpTest, QuittingDoesNotWaitForASilentServer) {
  constexpr int kRequests = 5;
  std::promise<void> release;
  std::atomic<int> waiting = 0;
  LocalServer server([&waiting, released = release.get_future().share()](auto&, auto&) {
    ++waiting;
    // Shorter than the requests' own hour, so a quit that did wait would end with a failed check
    // rather than hang.
    released.wait_for(90s);
    --waiting;
  });
  for (int i = 0; i < kRequests; ++i) Send(server.Origin(), 1h);
  EXPECT_TRUE(Eventually([&] { return Step(), waiting == kRequests; }));
  Restart();
  // All five handlers are still held, so Restart returned without an answer from any of them.
  EXPECT_EQ(waiting, kRequests);
  release.set_value();
  // The answers released now belong to the game that ended, and must not reach the callback.
  Step(3);
  EXPECT_FALSE(answer);
}

TEST_F(HttpTest, RedirectsKeepTheHeadersOnTheirOwnServerAndStayOnTheWeb) {
  LocalServer other([](auto&, httplib::Response& response) { response.body = "arrived"; });
  LocalServer own([&](const httplib::Request& request, httplib::Response& response) {
    const std::map<std::string, std::string> next{{"/first", "/second"},
                                                  {"/second", other.Origin()},
                                                  {"/loop", "/loop"},
                                                  {"/file", "file:///dev/null"}};
    response.set_redirect(next.at(request.path));
  });
  EXPECT_EQ(Get(own.Origin() + "/first").body, "arrived");
  // Request 0 was for /first and request 1 for /second, so the header survived a redirect within
  // the server.
  EXPECT_EQ(own.TakeRequests().at(1).get_header_value("Key"), "secret");
  EXPECT_FALSE(other.TakeRequests().at(0).has_header("Key"));
  // This path redirects to itself without end, so only a limit on redirects can finish the
  // request.
  EXPECT_TRUE(Get(own.Origin() + "/loop").error);
  EXPECT_TRUE(Get(own.Origin() + "/file").error);
}

TEST_F(HttpTest, AServerWithAnUntrustedCertificateIsToldNothing) {
  // The client drops the connection during the handshake, and a server that then writes to it
  // would raise SIGPIPE, which by default ends the process.
  std::signal(SIGPIPE, SIG_IGN);
  const ScratchFolder folder;
  const std::string key = folder / "key.pem", certificate = folder / "certificate.pem";
  // Self-signed, so no authority vouches for it; -nodes leaves the key without a passphrase.
  ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                     "-keyout", key, "-out", certificate})
                .Wait(),
            0);
  LocalServer server({}, std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
  const std::string error = Get(server.Origin("https")).error.value_or("");
  EXPECT_NE(error.find("certificate"), error.npos) << error;
  EXPECT_TRUE(server.TakeRequests().empty());
}

}  // namespace
