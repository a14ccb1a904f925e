/*
 * Fetches each request on its own thread and brings the answer back through the engine's posted
 * callbacks. Get makes a Transfer, whose thread follows redirects in Run, one Exchange per hop,
 * while AnswerWhenDone posts itself again until the future is ready and then calls done once.
 * Dropping the last pointer to a Transfer sets its abandoned flag, wakes the thread and waits for
 * it to end.
 */
#include "platform/device/CurlHttp.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <future>

#include "platform/device/Owned.h"
#include "platform/engine/Timer.h"

namespace device {
namespace {

using Request = services::Http::Request;
using Response = services::Http::Response;

constexpr int kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = 32 << 20;

// The scheme, the host and the port.
std::string OriginOf(const std::string& address) {
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return address;
  std::string origin;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    // Filling in the default port makes an https address with :443 and one without it the same
    // origin.
    if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) origin += text;
    origin += ' ';
    curl_free(text);
  }
  return origin;
}

// Taking fewer bytes than were offered fails the transfer.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

CURLM* NewMultiHandle() {
  // A function-local static runs curl_global_init once, before the first multi handle exists, even
  // if several threads arrive together.
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

class Transfer {
 public:
  Transfer(Request request, std::chrono::milliseconds timeout)
      : timeout_(timeout),
        response_(std::async(std::launch::async, &Transfer::Run, this, std::move(request))) {}
  // The future then waits for the thread.
  ~Transfer() {
    // The flag is set before the wake-up; the other way round, the thread could wake, still read
    // false and sleep on for up to a second.
    abandoned_ = true;
    curl_multi_wakeup(multi_.get());
  }

  bool IsDone() const { return response_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // Call it once, as get empties the future.
  Response TakeResponse() { return response_.get(); }

 private:
  // Redirects are followed here, since libcurl would hand custom headers to whichever host they lead to.
  Response Run(Request request) {
    // Five redirects mean up to six exchanges; if the sixth answer redirects too, the request
    // fails.
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
      std::string next;
      Response response = Exchange(request, next);
      if (next.empty()) return response;
      // Once cleared, the headers stay off for the remaining hops, even if a later one leads back
      // to the first host.
      if (OriginOf(next) != OriginOf(request.url)) request.headers.clear();
      request.url = next;
    }
    return {.error = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS)};
  }

  Response Exchange(const Request& request, std::string& redirect) {
    // libcurl keeps only a pointer to this list, so it is declared before the handle and freed
    // after it.
    Owned<curl_slist, curl_slist_free_all> headers;
    for (const auto& [name, value] : request.headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") != line.npos) return {.error = "A request header holds a line break"};
      // Appending returns the head of the list, and releasing first keeps reset from freeing the
      // old one while it is still in use.
      headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    Response response;
    const Owned<CURL, curl_easy_cleanup> handle(curl_easy_init());
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    // Time-outs by signal are unsuitable in a process with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name look-up.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);  // Leaves no connection for the main thread to close.
    if (const CURLcode code = Perform(curl); code != CURLE_OK) return {.error = curl_easy_strerror(code)};

    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The address is already absolute and belongs to the handle, so it is copied before the handle
    // is freed.
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
    response.status = static_cast<int>(status);
    if (location) redirect = location;
    return response;
  }

  // Unlike curl_easy_perform, this can be woken, so quitting waits for no server.
  CURLcode Perform(CURL* curl) {
    constexpr int kLongestSleepMs = 1000;
    CURLM* multi = multi_.get();
    int running = 0, unread = 0;
    curl_multi_add_handle(multi, curl);
    while (!abandoned_ && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
      if (curl_multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr) != CURLM_OK) break;
    }
    // The message must be read before the handle is removed, which invalidates it. A transfer
    // abandoned midway has none and reports CURLE_ABORTED_BY_CALLBACK.
    const CURLMsg* ending = curl_multi_info_read(multi, &unread);
    const CURLcode code = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, curl);
    return code;
  }

  const std::chrono::milliseconds timeout_;
  const Owned<CURLM, curl_multi_cleanup> multi_{NewMultiHandle()};
  std::atomic<bool> abandoned_ = false;
  std::future<Response> response_;  // Last, so that its thread starts after, and ends before, the rest.
};

void AnswerWhenDone(std::shared_ptr<Transfer> transfer, std::function<void(Response)> done) {
  engine::Post([transfer = std::move(transfer), done = std::move(done)] {
    if (!transfer->IsDone()) return AnswerWhenDone(transfer, done);
    done(transfer->TakeResponse());
  });
}

}  // namespace

bool CurlHttp::IsReachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Unknown, so let the request find out.
  const Owned<ifaddrs, freeifaddrs> addresses(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may be listed without an address.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (connected && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

void CurlHttp::Get(Request request, std::function<void(Response)> done) {
  AnswerWhenDone(std::make_shared<Transfer>(std::move(request), timeout_), std::move(done));
}

}  // namespace device
