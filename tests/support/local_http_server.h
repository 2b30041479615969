// A tiny HTTP server on 127.0.0.1 for the news tests: it answers every
// request with the reply set at that moment (status, body, an optional delay)
// until it is destroyed.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace bvt {

// Serves one connection at a time on a background thread that starts in the constructor and is
// joined in the destructor. The test thread changes the reply through serve() under the mutex,
// while the counters and the stop flag are atomics shared without it. A request is counted before
// the delay and as served after its connection closes, so a test can tell a pending reply from a
// finished one.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(int status = 200, std::string body = "", int delayMs = 0)
      : status_(status), body_(std::move(body)), delayMs_(delayMs) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads it back for url().
    addr.sin_port = 0;
    ok_ = ::bind(fd_, (sockaddr*)&addr, sizeof addr) == 0 && ::listen(fd_, 8) == 0;
    socklen_t len = sizeof addr;
    ::getsockname(fd_, (sockaddr*)&addr, &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~LocalHttpServer() {
    // The flag must be set before the join, or run() would never return; the socket closes only
    // once the thread has stopped using it.
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool ok() const { return ok_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/brv_xml.xml"; }
  int served() const { return served_; }
  int requests() const { return requests_; }
  // The body of the replies from now on (status 200).
  void serve(std::string body) {
    std::lock_guard<std::mutex> lock(m_);
    status_ = 200;
    body_ = std::move(body);
  }

 private:
  static bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  }
  void run() {
    while (!stop_) {
      // The short poll, instead of a blocking accept, lets the loop notice stop_ within about 20
      // ms when idle.
      if (!readable(fd_, 20)) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string request;
      char buf[1024];
      // Headers may arrive in pieces, so reading goes on until the blank line, the peer closing,
      // or two seconds of silence.
      while (request.find("\r\n\r\n") == std::string::npos && readable(c, 2000)) {
        ssize_t n = ::read(c, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, (size_t)n);
      }
      ++requests_;
      // Sleeps in 10 ms slices so that destruction can cut a long delay short.
      for (int waited = 0; waited < delayMs_ && !stop_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::string reply;
      {
        // The reply is built after the delay, so a serve() call made meanwhile already changes it.
        // The lock keeps status and body matched.
        std::lock_guard<std::mutex> lock(m_);
        reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Type: text/xml\r\n";
        reply += "Content-Length: " + std::to_string(body_.size());
        reply += "\r\nConnection: close\r\n\r\n";
        reply += body_;
      }
      for (size_t done = 0; done < reply.size();) {
        // send may take only part of the data, hence the loop; MSG_NOSIGNAL turns a client that
        // hung up into an error instead of a SIGPIPE.
        ssize_t n = ::send(c, reply.data() + done, reply.size() - done, MSG_NOSIGNAL);
        if (n <= 0) break;
        done += (size_t)n;
      }
      ::close(c);
      ++served_;
    }
  }
  int status_;
  std::string body_;
  int delayMs_;
  int fd_ = -1;
  int port_ = 0;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::atomic<int> requests_{0};
  std::mutex m_;
  std::thread thread_;
};

}  // namespace bvt
