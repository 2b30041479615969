// HTTP GET against a tiny server on 127.0.0.1 run by the test itself.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/services.h"

namespace {

using namespace std::chrono_literals;

// Answers by path:
//   /ok      200 "hello brimvale"      /missing  404 "not here"
//   /slow    200 after 1.5 s           /big      200 with 64 KB
//   /hop/N   302 to /hop/N-1, /hop/0 is /ok
//   /tofile  302 to a file: address
class LoopbackServer {
 public:
  // A failed bind or listen returns early with port_ still 0 and no thread running, so a test can
  // check port() before it relies on the server.
  LoopbackServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it chose.
    a.sin_port = 0;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 16) != 0) return;
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, because the thread uses fd_ as soon as it runs.
    acceptor_ = std::thread([this] { acceptLoop(); });
  }
  // The order matters: once the acceptor is joined, workers_ can no longer grow, so the loop joins
  // every worker there is. Holding m_ meanwhile cannot deadlock, since serve never takes it. The
  // listening socket closes only when no thread polls it.
  ~LoopbackServer() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    std::lock_guard<std::mutex> lock(m_);
    for (auto& t : workers_) t.join();
    close(fd_);
  }
  int port() const { return port_; }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void acceptLoop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms limit lets the loop look at stop_ again even when no client connects.
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::lock_guard<std::mutex> lock(m_);
      workers_.emplace_back([this, c] { serve(c); });
    }
  }
  // send may take only part of the data, so this loops until all is out. A client that hangs up
  // early, as one may at a timeout or a size cap, ends the loop; MSG_NOSIGNAL keeps that from
  // killing the test process with SIGPIPE.
  void send_all(int c, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
      ssize_t n = send(c, s.data() + done, s.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }
  // Each header line in extra must bring its own line end, because the blank line that closes the
  // headers follows it directly.
  void reply(int c, int status, const std::string& body, const std::string& extra = "") {
    send_all(c, "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + body);
  }
  // Runs on its own thread and answers one request per connection, so a slow reply does not hold
  // up the others.
  void serve(int c) {
    std::string req;
    char buf[1024];
    while (req.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    size_t sp = req.find(' ');
    // The path lies between the first two spaces: in "GET /ok HTTP/1.1" they are at 3 and 7, so 3
    // characters from 4 give "/ok".
    std::string path = sp == std::string::npos ? "" : req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
    if (path == "/ok" || path == "/hop/0") {
      reply(c, 200, "hello brimvale");
    } else if (path == "/slow") {
      // Sleeps in 10 ms steps so that the destructor need not wait out the whole delay.
      auto end = std::chrono::steady_clock::now() + 1500ms;
      while (!stop_ && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
      reply(c, 200, "late");
    } else if (path == "/big") {
      reply(c, 200, std::string(64 * 1024, 'b'));
    } else if (path.rfind("/hop/", 0) == 0) {
      // /hop/3 leads through /hop/2 and /hop/1 to /hop/0, which is answered above, so the count
      // stops there.
      int n = std::stoi(path.substr(5));
      reply(c, 302, "", "Location: /hop/" + std::to_string(n - 1) + "\r\n");
    } else if (path == "/tofile") {
      reply(c, 302, "", "Location: file:///etc/hostname\r\n");
    } else {
      reply(c, 404, "not here");
    }
    close(c);
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  // Guards workers_, which the acceptor fills and the destructor joins.
  std::mutex m_;
  std::vector<std::thread> workers_;
};

// What one request's completion delivered; calls tells a missing completion from a repeated one.
struct Got {
  int calls = 0;
  eng::HttpReply reply;
};

TEST(Http, RepliesErrorsAndLimits) {
  LoopbackServer server;
  ASSERT_NE(server.port(), 0);
  struct Case {
    std::string path;
    eng::HttpOptions opt;
    bool error;
    long status;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"/ok", {}, false, 200, "hello brimvale"},
      {"/missing", {}, false, 404, "not here"},  // a reply, not a transport failure
      {"/slow", {200, 1 << 20}, true, 0, ""},      // timeout
      {"/big", {5000, 1000}, true, 200, ""},       // over the size cap: no partial body
      {"/big", {5000, 64 * 1024}, false, 200, std::string(64 * 1024, 'b')},  // exactly at the cap
      {"/hop/3", {}, false, 200, "hello brimvale"},  // three redirects are followed
      {"/hop/4", {}, true, 302, ""},                 // the fourth is not
      {"/tofile", {}, true, 302, ""},                // redirect to a non-web address
  };
  // All at once: the transfers run side by side.
  std::vector<Got> got(cases.size());
  // The completions write into got by index, so it has its full size before the first request and
  // is never resized.
  for (size_t i = 0; i < cases.size(); ++i)
    eng::httpGet(server.url(cases[i].path), [&got, i](const eng::HttpReply& r) {
      ++got[i].calls;
      got[i].reply = r;
    }, cases[i].opt);
  EXPECT_EQ(eng::httpPending(), cases.size());
  auto start = std::chrono::steady_clock::now();
  eng::waitHttp(5000);
  // The bound lies below the 1.5 s that /slow takes, so waiting for its full reply would fail
  // here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1400ms) << "the timeout did not cut the slow reply";
  EXPECT_EQ(eng::httpPending(), 0u);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path + " cap " + std::to_string(cases[i].opt.maxBytes));
    EXPECT_EQ(got[i].calls, 1);
    EXPECT_EQ(got[i].reply.error, cases[i].error);
    // A failed transfer keeps the status it had received: 200 for the oversized body, 302 for a
    // refused redirect, 0 when the timeout came before any reply.
    EXPECT_EQ(got[i].reply.status, cases[i].status);
    EXPECT_EQ(got[i].reply.body, cases[i].body);
  }
}

TEST(Http, CompletionRunsOnlyFromPoll) {
  LoopbackServer server;
  Got first, second;
  eng::httpGet(server.url("/ok"), [&](const eng::HttpReply& r) {
    ++first.calls;
    first.reply = r;
    // A request started from a completion is answered by a later poll.
    eng::httpGet(server.url("/missing"), [&](const eng::HttpReply& r2) {
      ++second.calls;
      second.reply = r2;
    });
    EXPECT_EQ(second.calls, 0);
  });
  EXPECT_EQ(first.calls, 0);
  std::this_thread::sleep_for(200ms);  // the server has answered by now
  EXPECT_EQ(first.calls, 0);
  // Still pending although the reply has had time to arrive, because nothing has polled yet.
  EXPECT_EQ(eng::httpPending(), 1u);
  // The deadline turns a completion that never comes into a failed assertion instead of a hang.
  auto end = std::chrono::steady_clock::now() + 5s;
  while (first.calls == 0 && std::chrono::steady_clock::now() < end) {
    eng::pollHttp();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_EQ(first.calls, 1);
  EXPECT_EQ(first.reply.body, "hello brimvale");
  // The loop stops right after the poll that ran the first completion, so the nested request must
  // still be open.
  EXPECT_EQ(second.calls, 0);
  eng::waitHttp(5000);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(second.reply.status, 404);
}

TEST(Http, UnreachableAndNonWebAddressesFailAsynchronously) {
  // A port that was just free: nobody listens there.
  int port;
  { LoopbackServer gone; port = gone.port(); }
  const std::vector<std::string> urls = {
      "http://127.0.0.1:" + std::to_string(port) + "/ok",
      "file:///etc/hostname",
      "ftp://127.0.0.1/x",
      "not a url at all",
  };
  std::vector<Got> got(urls.size());
  for (size_t i = 0; i < urls.size(); ++i)
    eng::httpGet(urls[i], [&got, i](const eng::HttpReply& r) {
      ++got[i].calls;
      got[i].reply = r;
    });
  // Even an address that can be refused at once must not call back from inside httpGet.
  for (const Got& g : got) EXPECT_EQ(g.calls, 0);
  eng::waitHttp(5000);
  for (size_t i = 0; i < urls.size(); ++i) {
    SCOPED_TRACE(urls[i]);
    EXPECT_EQ(got[i].calls, 1);
    EXPECT_TRUE(got[i].reply.error);
    EXPECT_EQ(got[i].reply.status, 0);
    EXPECT_EQ(got[i].reply.body, "");
  }
}

}  // namespace
