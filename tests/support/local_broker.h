// A private MQTT broker for the online tests: mosquitto on 127.0.0.1, on a
// free port, with its own configuration (anonymous, nothing kept on disk, no
// limit on what it queues for a slow reader, so floods arrive whole),
// ended by its pid. And a raw client that speaks to it straight through
// libmosquitto, for what the game's own client would never send.
#pragma once
#include <arpa/inet.h>
#include <mosquitto.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace bvt {

class LocalBroker {
 public:
  LocalBroker() {
    char tmpl[] = "/tmp/brv-broker-XXXXXX";
    if (mkdtemp(tmpl)) dir_ = tmpl;
    // A free port may be taken by someone else before the broker binds it:
    // then the broker exits at once and another port is tried.
    for (int attempt = 0; attempt < 5 && !running(); ++attempt) {
      port_ = freePort();
      std::ofstream(dir_ + "/mosquitto.conf") << "listener " << port_ << " 127.0.0.1\n"
                                              << "allow_anonymous true\n"
                                              << "persistence false\n"
                                              << "max_queued_messages 0\n"
                                              << "log_dest none\n";
      start();
    }
  }
  ~LocalBroker() {
    stop();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  LocalBroker(const LocalBroker&) = delete;
  LocalBroker& operator=(const LocalBroker&) = delete;

  int port() const { return port_; }
  bool running() const { return pid_ > 0; }

  // Starts the broker (again, on the same port) and waits until it accepts.
  bool start() {
    if (pid_ > 0 || dir_.empty() || port_ == 0) return running();
    std::string exe = findBroker();
    if (exe.empty()) return false;
    std::string conf = dir_ + "/mosquitto.conf";
    char* argv[] = {exe.data(), (char*)"-c", conf.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    pid_ = pid;
    for (int i = 0; i < 500; ++i) {  // up to 5 s
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {  // it could not start
        pid_ = -1;
        return false;
      }
      if (accepts()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stop();
    return false;
  }

  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  static std::string findBroker() {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    path += ":/usr/sbin:/usr/local/sbin:/sbin";
    size_t b = 0;
    while (b <= path.size()) {
      size_t e = path.find(':', b);
      if (e == std::string::npos) e = path.size();
      std::string cand = path.substr(b, e - b) + "/mosquitto";
      if (e > b && ::access(cand.c_str(), X_OK) == 0) return cand;
      b = e + 1;
    }
    return "";
  }
  static int freePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int port = 0;
    socklen_t len = sizeof a;
    if (::bind(fd, (sockaddr*)&a, sizeof a) == 0 && ::getsockname(fd, (sockaddr*)&a, &len) == 0)
      port = ntohs(a.sin_port);
    ::close(fd);
    return port;
  }
  bool accepts() const {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port_));
    bool ok = ::connect(fd, (sockaddr*)&a, sizeof a) == 0;
    ::close(fd);
    return ok;
  }

  std::string dir_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// Publishes straight through libmosquitto, blocking until the broker has
// taken each message (QoS 1): any bytes, retained or not; under a broker
// name of its choosing when given one.
class RawClient {
 public:
  explicit RawClient(int port, const std::string& name = "") {
    mosquitto_lib_init();
    m_ = mosquitto_new(name.empty() ? nullptr : name.c_str(), true, this);
    mosquitto_publish_callback_set(m_, [](mosquitto*, void* self, int) {
      ++static_cast<RawClient*>(self)->acked_;
    });
    ok_ = m_ && mosquitto_connect(m_, "127.0.0.1", port, 20) == MOSQ_ERR_SUCCESS;
  }
  ~RawClient() {
    if (!m_) return;
    if (ok_) {
      mosquitto_disconnect(m_);
      mosquitto_loop(m_, 10, 1);
    }
    mosquitto_destroy(m_);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool ok() const { return ok_; }
  // wait false: do not wait for this one (flush() waits for all).
  bool publish(const std::string& topic, const std::string& payload, bool retain = false,
               bool wait = true) {
    if (!ok_) return false;
    ++sent_;
    if (mosquitto_publish(m_, nullptr, topic.c_str(), int(payload.size()), payload.data(), 1,
                          retain) != MOSQ_ERR_SUCCESS)
      return false;
    return !wait || flush();
  }
  bool flush() {
    for (int i = 0; i < 3000 && acked_ < sent_; ++i) mosquitto_loop(m_, 10, 1);
    return acked_ >= sent_;
  }

 private:
  mosquitto* m_ = nullptr;
  bool ok_ = false;
  int acked_ = 0;
  int sent_ = 0;
};

}  // namespace bvt
