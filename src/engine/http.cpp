// HTTP GET over curl's multi interface. Nothing blocks: transfers advance in
// pollHttp(), which is also the only place their completions run.
#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>

#include "engine/services.h"

namespace eng {

namespace {
// One request from httpGet until its callback has run. curl keeps a raw pointer to it for onData,
// so it lives on the heap: moving the unique_ptr between containers leaves its address unchanged.
struct Transfer {
  std::function<void(const HttpReply&)> done;
  HttpReply reply;
  size_t maxBytes = 0;
  bool overflow = false;
};

CURLM* gMulti = nullptr;
// Keyed by the easy handle because that is what curl's completion message carries.
std::map<CURL*, std::unique_ptr<Transfer>> gTransfers;
// Requests that failed before reaching curl; answered by the next poll.
std::vector<std::unique_ptr<Transfer>> gFailedEarly;

// Built on first use. If curl_multi_init fails, gMulti stays null and the next request tries
// again, without repeating the global setup.
CURLM* multi() {
  if (!gMulti) {
    static bool globalDone = false;
    if (!globalDone) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      globalDone = true;
    }
    gMulti = curl_multi_init();
  }
  return gMulti;
}

// Runs inside curl_multi_perform, possibly many times per body. With maxBytes 100 and 90 bytes
// held, a chunk of 10 is kept and one of 11 ends the transfer.
size_t onData(char* ptr, size_t size, size_t nmemb, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * nmemb;
  if (t->reply.body.size() + n > t->maxBytes) {
    t->overflow = true;
    return 0;  // makes curl abort the transfer
  }
  t->reply.body.append(ptr, n);
  return n;
}

// The chain stops at the first option curl rejects, and httpGet then treats the request as not
// started.
bool configure(CURL* h, const std::string& url, Transfer* t, const HttpOptions& opt) {
  bool ok = curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, opt.timeoutMs) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_WRITEDATA, t) == CURLE_OK;
  ok = ok && curl_easy_setopt(h, CURLOPT_PRIVATE, t) == CURLE_OK;
  return ok;
}
}  // namespace

void httpGet(const std::string& url, std::function<void(const HttpReply&)> done,
             HttpOptions opt) {
  auto t = std::make_unique<Transfer>();
  t->done = std::move(done);
  t->maxBytes = opt.maxBytes;
  CURLM* m = multi();
  CURL* h = m ? curl_easy_init() : nullptr;
  // Evaluated left to right, so a handle reaching the cleanup below was not added to the multi
  // handle and needs no removal from it.
  if (!h || !configure(h, url, t.get(), opt) || curl_multi_add_handle(m, h) != CURLM_OK) {
    if (h) curl_easy_cleanup(h);
    logLine("HTTP request could not be started");
    gFailedEarly.push_back(std::move(t));
    return;
  }
  gTransfers.emplace(h, std::move(t));
}

void pollHttp() {
  std::vector<std::unique_ptr<Transfer>> finished;
  // Swapped out first, so a request that fails early inside a callback waits for the next poll.
  finished.swap(gFailedEarly);
  if (gMulti && !gTransfers.empty()) {
    int running = 0;
    curl_multi_perform(gMulti, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(gMulti, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Copied now because curl invalidates msg once the handle is removed.
      CURL* h = msg->easy_handle;
      CURLcode code = msg->data.result;
      auto it = gTransfers.find(h);
      if (it == gTransfers.end()) continue;
      std::unique_ptr<Transfer> t = std::move(it->second);
      gTransfers.erase(it);
      long status = 0;
      curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
      t->reply.status = status;
      // Concerns the transfer, not the HTTP status: a 404 that arrives whole has status 404 and
      // error false.
      t->reply.error = code != CURLE_OK || t->overflow;
      if (t->reply.error) {
        logLine(std::string("HTTP request failed: ") +
                (t->overflow ? "reply too large" : curl_easy_strerror(code)));
        t->reply.body.clear();  // never hand over a partial body
      }
      curl_multi_remove_handle(gMulti, h);
      curl_easy_cleanup(h);
      finished.push_back(std::move(t));
    }
  }
  // Completions last: they may start new requests.
  for (auto& t : finished)
    if (t->done) t->done(t->reply);
}

// Counts early failures too, so waitHttp keeps polling until their callbacks have run.
size_t httpPending() { return gTransfers.size() + gFailedEarly.size(); }

// Polls at least once when something is pending, even with ms 0. Requests started by callbacks are
// waited for as well, within the same deadline.
void waitHttp(long ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (httpPending() > 0) {
    pollHttp();
    if (httpPending() == 0 || std::chrono::steady_clock::now() >= end) break;
    // Returns early on socket activity, otherwise sleeps up to 20 ms.
    if (gMulti) curl_multi_poll(gMulti, nullptr, 0, 20, nullptr);
  }
}

}  // namespace eng
