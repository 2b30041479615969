// A relay on loopback between clients and the local broker, for what a
// network does to a device: cut() ends every link at once, as a killed
// program or a dropped network does (the broker sees the connection close
// without a goodbye); freeze() stops carrying anything on the links open now
// while leaving them open, as a network that went silent does (the broker
// notices nothing). New links work as before. With refuseV5 it stands for a
// broker without MQTT v5: a v5 connect is refused as such a broker refuses
// it, everything else is passed on.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bvt {

class Relay {
 public:
  Relay(int brokerPort, bool refuseV5 = false) : broker_(brokerPort), refuseV5_(refuseV5) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    if (::bind(listener_, (sockaddr*)&a, sizeof a) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, (sockaddr*)&a, &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~Relay() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (Link& l : links_) shut(l);
    if (listener_ >= 0) ::close(listener_);
  }
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

  int port() const { return port_; }
  int refused() const { return refused_; }
  void cut() { command(Cmd::Cut); }
  void freeze() { command(Cmd::Freeze); }

 private:
  enum class Cmd { None, Cut, Freeze };
  struct Link {
    int client = -1, broker = -1;
    std::string hello;  // the client's first bytes, until its protocol is known
    bool frozen = false;
  };

  static sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    return a;
  }
  static void shut(Link& l) {
    if (l.client >= 0) ::close(l.client);
    if (l.broker >= 0) ::close(l.broker);
    l.client = l.broker = -1;
  }
  static bool sendAll(int fd, const char* p, size_t n) {
    while (n > 0) {
      ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
      if (w <= 0) return false;
      p += w;
      n -= size_t(w);
    }
    return true;
  }

  // Runs the command on the relay's thread and waits until it is done.
  void command(Cmd c) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cmd_ = c;
    }
    while (!stop_ && thread_.joinable()) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (cmd_ == Cmd::None) return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The protocol level of a CONNECT: after the fixed header, the length of
  // the remaining length, and the protocol name "MQTT". -1 until known.
  static int levelOf(const std::string& h) {
    size_t i = 1;
    while (i < h.size() && i < 5 && (uint8_t(h[i]) & 0x80)) ++i;
    const size_t at = i + 1 + 6;
    return h.size() > at ? uint8_t(h[at]) : -1;
  }

  // The client's first bytes: refused, or a link to the broker opened.
  bool greet(Link& l) {
    const int level = levelOf(l.hello);
    if (level < 0) return l.hello.size() < 64;
    if (refuseV5_ && level == 5) {
      ++refused_;
      const char connack[] = {0x20, 0x02, 0x00, 0x01};
      sendAll(l.client, connack, sizeof connack);
      return false;
    }
    l.broker = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(broker_);
    if (::connect(l.broker, (sockaddr*)&a, sizeof a) != 0) return false;
    bool ok = sendAll(l.broker, l.hello.data(), l.hello.size());
    l.hello.clear();
    return ok;
  }

  // Carries what one side sent to the other; false when the link ends.
  bool carry(Link& l, int from) {
    char buf[65536];
    ssize_t n = ::recv(from, buf, sizeof buf, 0);
    if (n <= 0) return false;
    if (from == l.client && l.broker < 0) {
      l.hello.append(buf, size_t(n));
      return greet(l);
    }
    return sendAll(from == l.client ? l.broker : l.client, buf, size_t(n));
  }

  void run() {
    while (!stop_) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Link& l : links_) {
          if (cmd_ == Cmd::Cut) shut(l);
          if (cmd_ == Cmd::Freeze) l.frozen = true;
        }
        cmd_ = Cmd::None;
      }
      std::erase_if(links_, [](const Link& l) { return l.client < 0; });
      std::vector<pollfd> fds{{listener_, POLLIN, 0}};
      std::vector<std::pair<size_t, int>> owners;  // link, fd
      for (size_t i = 0; i < links_.size(); ++i) {
        if (links_[i].frozen) continue;
        for (int fd : {links_[i].client, links_[i].broker})
          if (fd >= 0) {
            fds.push_back({fd, POLLIN, 0});
            owners.emplace_back(i, fd);
          }
      }
      if (::poll(fds.data(), fds.size(), 5) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        int c = ::accept(listener_, nullptr, nullptr);
        if (c >= 0) links_.push_back(Link{c, -1, {}, false});
      }
      for (size_t k = 1; k < fds.size(); ++k) {
        if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        Link& l = links_[owners[k - 1].first];
        if (l.client >= 0 && !carry(l, owners[k - 1].second)) shut(l);
      }
    }
  }

  int broker_ = 0;
  bool refuseV5_ = false;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> refused_{0};
  std::mutex mutex_;
  Cmd cmd_ = Cmd::None;
  std::vector<Link> links_;
};

}  // namespace bvt
