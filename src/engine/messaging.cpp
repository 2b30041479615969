// MQTT over libmosquitto without its network thread: the library runs only
// inside pollMessaging() (mosquitto_loop with no wait), so its callbacks are
// on the main thread. They only take notes; the game's callbacks run after
// the library has returned, so they may subscribe, publish or close freely.
// Only the first step of a connection (name lookup, the TCP connect and,
// with v5, the sending of the request), which can block, runs on a helper
// thread; the main thread does not touch that connection until the helper
// has finished.
// A connection first speaks MQTT v5 with a maximum packet size, so the
// broker never hands the library a message larger than we take; a broker
// that refuses v5 gets v3.1.1 on the same connection object, where an
// oversized message is read and then dropped.
#include "engine/messaging.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <poll.h>

#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/services.h"

namespace eng {

namespace {
using Clock = std::chrono::steady_clock;

constexpr size_t kMaxQueued = 256;  // publishes waiting for the connection
constexpr long kFlushMs = 2000;     // a closing connection gets this to deliver
constexpr int kReadsPerPoll = 256;  // packets taken in at most per poll
// A packet's header, topic (prefix and channel), packet id and properties
// around its payload, with room to spare.
constexpr size_t kPacketOverhead = 1024;

// How a broker without v5 answers a v5 connect: v3's "unacceptable protocol
// version", or v5's own code when it reads the request as v5.
bool refusesV5(int connack) {
  return connack == CONNACK_REFUSED_PROTOCOL_VERSION ||
         connack == MQTT_RC_UNSUPPORTED_PROTOCOL_VERSION;
}

bool readable(int fd) {
  if (fd < 0) return false;
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

// mosquitto_loop reads one packet a call: the rest of what is waiting comes
// in here, so that a busy channel does not fall behind.
int loopAll(mosquitto* m) {
  int rc = mosquitto_loop(m, 0, 1);
  for (int i = 0; rc == MOSQ_ERR_SUCCESS && i < kReadsPerPoll && readable(mosquitto_socket(m)); ++i)
    rc = mosquitto_loop_read(m, 1);
  return rc;
}

bool validChannel(const std::string& c) {
  if (c.empty() || c.size() > 128) return false;
  for (unsigned char ch : c)
    if (!std::isalnum(ch) && ch != '-' && ch != '_' && ch != '.') return false;
  return true;
}

bool validPrefix(const std::string& p) {
  if (p.size() > 128) return false;
  for (unsigned char ch : p)
    if (ch < 0x20 || ch == 0x7f || ch == '+' || ch == '#') return false;
  return true;
}

// Drawn once a run and put at the end of the broker's name of a connection
// that asks for one: only connections of this run can take that name over.
// The names a game asks for may be known to others (a lobby's device names
// are its public channels), and a connection under a name in use pushes the
// old one off the broker, which then publishes its will.
const std::string& runMark() {
  static const std::string mark = [] {
    std::random_device rd;
    char text[20];
    std::snprintf(text, sizeof text, "-%08x%08x", rd(), rd());
    return std::string(text);
  }();
  return mark;
}

void initLibrary() {
  static bool done = false;
  if (!done) {
    mosquitto_lib_init();
    done = true;
  }
}

// What libmosquitto's callbacks report about one connection, read after
// mosquitto_loop returns.
struct Notes {
  size_t maxPayload = 0;
  bool gotConnack = false;
  int connack = 0;
  bool lost = false;
  std::vector<std::pair<int, bool>> subacks;  // mid, granted
  std::deque<mosquitto_message*> received;    // copies, freed by the reader
  std::set<int> unacked;                      // our publishes the broker has not taken
  ~Notes() {
    for (mosquitto_message* mm : received) mosquitto_message_free(&mm);
  }
};

void setCallbacks(mosquitto* m) {
  mosquitto_connect_callback_set(m, [](mosquitto*, void* n, int rc) {
    static_cast<Notes*>(n)->gotConnack = true;
    static_cast<Notes*>(n)->connack = rc;
  });
  mosquitto_disconnect_callback_set(m, [](mosquitto*, void* n, int) {
    static_cast<Notes*>(n)->lost = true;
  });
  mosquitto_subscribe_callback_set(m, [](mosquitto*, void* n, int mid, int count, const int* q) {
    static_cast<Notes*>(n)->subacks.push_back({mid, count > 0 && q[0] >= 0 && q[0] < 128});
  });
  mosquitto_publish_callback_set(m, [](mosquitto*, void* n, int mid) {
    static_cast<Notes*>(n)->unacked.erase(mid);
  });
  mosquitto_message_callback_set(m, [](mosquitto*, void* n, const mosquitto_message* mm) {
    Notes* notes = static_cast<Notes*>(n);
    if (!mm || mm->payloadlen < 0 || size_t(mm->payloadlen) > notes->maxPayload) return;
    mosquitto_message* copy = static_cast<mosquitto_message*>(calloc(1, sizeof *copy));
    if (copy && mosquitto_message_copy(copy, mm) == MOSQ_ERR_SUCCESS)
      notes->received.push_back(copy);
    else
      free(copy);
  });
}

// The helper thread's result: libmosquitto's code and, for a system error,
// that thread's errno.
struct Opened {
  int rc = MOSQ_ERR_SUCCESS;
  int err = 0;
  std::string why() const {
    return rc == MOSQ_ERR_ERRNO ? std::string(std::strerror(err)) : mosquitto_strerror(rc);
  }
};

// A connection being let go: still opening on its helper thread, or
// delivering what it published before it says goodbye. Closing the socket
// with answers still unread makes the kernel reset the connection, which can
// cost the broker messages it has not read yet; so the goodbye waits until
// the broker has taken everything.
struct Closing {
  mosquitto* m = nullptr;
  std::unique_ptr<Notes> notes;
  std::future<Opened> opening;  // valid while the helper thread runs
  Clock::time_point since;
  bool goodbyeSent = false;
};
std::list<Closing> gClosing;

// True when the connection is gone and can be destroyed.
bool stepClosing(Closing& c) {
  if (c.opening.valid()) {
    if (c.opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    c.opening.get();
    return true;
  }
  const bool late = Clock::now() - c.since > std::chrono::milliseconds(kFlushMs);
  int rc = loopAll(c.m);
  if (rc != MOSQ_ERR_SUCCESS || c.notes->lost || mosquitto_socket(c.m) < 0) return true;
  if (!c.goodbyeSent && (c.notes->unacked.empty() || late)) {
    mosquitto_disconnect(c.m);
    c.goodbyeSent = true;
  }
  return Clock::now() - c.since > std::chrono::milliseconds(2 * kFlushMs);
}

void pollClosing() {
  for (auto it = gClosing.begin(); it != gClosing.end();) {
    if (stepClosing(*it)) {
      mosquitto_destroy(it->m);
      it = gClosing.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

MessagingOptions messagingOptionsFromSettings() {
  const Settings& s = settings();
  MessagingOptions o;
  o.host = s.mqttHost;
  o.port = s.mqttPort;
  o.user = s.mqttUser;
  o.password = s.mqttPassword;
  o.prefix = s.mqttPrefix;
  o.tls = s.mqttTls;
  return o;
}

struct Messaging::Impl {
  enum class State { Closed, Opening, Handshake, Connected };
  struct Sub {
    MessageFn onMessage;
    ErrorFn onError;
    ReadyFn onReady;
    int mid = 0;  // of the SUBSCRIBE sent on the current connection, 0 not sent
    bool granted = false;
  };
  // What the game hears about, in order, at the next poll.
  struct Event {
    enum Kind { Msg, Error, Ready } kind;
    std::string channel;
    Message msg;
    ErrorFn onError;  // errors carry their callback: the subscription is gone
    std::string why;
  };

  uint64_t serial = 0;
  uint64_t epoch = 0;  // bumped by close(): older events are not delivered
  MessagingOptions opt;
  bool v5 = true;  // false once the broker refused v5
  std::string willChannel, willPayload;  // no will while the channel is empty
  mosquitto* m = nullptr;
  std::unique_ptr<Notes> notes;
  State state = State::Closed;
  std::future<Opened> opening;
  Clock::time_point since;
  std::map<std::string, Sub> subs;
  std::deque<std::pair<std::string, std::string>> queued;  // channel, payload
  std::deque<Event> events;

  std::string topicOf(const std::string& channel) const { return opt.prefix + channel; }

  void note(Event e) { events.push_back(std::move(e)); }

  void errorAll(const std::string& why) {
    for (auto& [channel, sub] : subs) note({Event::Error, channel, {}, sub.onError, why});
    subs.clear();
    queued.clear();
  }

  // Lets the connection go: one still opening is left to its helper thread,
  // a connected one first delivers what it published.
  void drop(bool deliver) {
    if (m) {
      if (opening.valid() || (deliver && state == State::Connected)) {
        gClosing.push_back({m, std::move(notes), std::move(opening), Clock::now(), false});
      } else {
        mosquitto_destroy(m);
      }
    }
    m = nullptr;
    notes.reset();
    state = State::Closed;
  }

  void fail(const std::string& why) {
    logLine("messaging: " + why);
    errorAll(why);
    drop(false);
  }

  void ensureOpen() {
    if (state != State::Closed) return;
    initLibrary();
    if (!opt.clientId.empty() && (!validChannel(opt.clientId) || !validPrefix(opt.prefix))) {
      fail("client name refused");
      return;
    }
    notes = std::make_unique<Notes>();
    notes->maxPayload = opt.maxPayload;
    const std::string name = opt.prefix + opt.clientId + runMark();
    m = mosquitto_new(opt.clientId.empty() ? nullptr : name.c_str(), true, notes.get());
    if (!m) {
      fail("cannot create a client");
      return;
    }
    setCallbacks(m);
    if (v5 && mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5) !=
                  MOSQ_ERR_SUCCESS) {
      fail("the protocol cannot be set");
      return;
    }
    if (!willChannel.empty() &&
        mosquitto_will_set(m, topicOf(willChannel).c_str(), int(willPayload.size()),
                           willPayload.data(), 1, false) != MOSQ_ERR_SUCCESS) {
      fail("the last will cannot be set");
      return;
    }
    if (!opt.user.empty() &&
        mosquitto_username_pw_set(m, opt.user.c_str(),
                                  opt.password.empty() ? nullptr : opt.password.c_str()) !=
            MOSQ_ERR_SUCCESS) {
      fail("the account cannot be used");
      return;
    }
    if (opt.tls && mosquitto_int_option(m, MOSQ_OPT_TLS_USE_OS_CERTS, 1) != MOSQ_ERR_SUCCESS) {
      fail("encryption is not available");
      return;
    }
    state = State::Opening;
    since = Clock::now();
    mosquitto* mm = m;
    std::string host = opt.host;
    int port = opt.port, keepAlive = opt.keepAliveSec;
    const bool withV5 = v5;
    const int maxPacket = int(opt.maxPayload + kPacketOverhead);
    opening = std::async(std::launch::async, [mm, host, port, keepAlive, withV5, maxPacket] {
      Opened o;
      if (withV5) {
        mosquitto_property* props = nullptr;
        o.rc = mosquitto_property_add_int32(&props, MQTT_PROP_MAXIMUM_PACKET_SIZE,
                                            uint32_t(maxPacket));
        if (o.rc == MOSQ_ERR_SUCCESS)
          o.rc = mosquitto_connect_bind_v5(mm, host.c_str(), port, keepAlive, nullptr, props);
        o.err = errno;
        mosquitto_property_free_all(&props);
      } else {
        o.rc = mosquitto_connect_async(mm, host.c_str(), port, keepAlive);
        o.err = errno;
      }
      return o;
    });
  }

  // The broker has no v5: the same subscriptions and queued messages over a
  // new v3.1.1 connection.
  void fallBack() {
    logLine("messaging: the broker has no MQTT v5; connecting with v3.1.1");
    v5 = false;
    drop(false);
    ensureOpen();
  }

  std::string refusal(int connack) const {
    return v5 ? mosquitto_reason_string(connack) : mosquitto_connack_string(connack);
  }

  void sendSubscribe(const std::string& channel, Sub& sub) {
    int mid = 0;
    if (mosquitto_subscribe(m, &mid, topicOf(channel).c_str(), 1) == MOSQ_ERR_SUCCESS)
      sub.mid = mid;
    else
      notes->lost = true;
  }

  bool sendPublish(const std::string& channel, const std::string& payload) {
    int mid = 0;
    int rc = mosquitto_publish(m, &mid, topicOf(channel).c_str(), int(payload.size()),
                               payload.data(), 1, false);
    if (rc == MOSQ_ERR_SUCCESS) notes->unacked.insert(mid);
    if (rc == MOSQ_ERR_NO_CONN || rc == MOSQ_ERR_CONN_LOST) notes->lost = true;
    return rc == MOSQ_ERR_SUCCESS;
  }

  void connectedNow() {
    state = State::Connected;
    for (auto& [channel, sub] : subs)
      if (sub.mid == 0) sendSubscribe(channel, sub);
    while (!queued.empty()) {
      sendPublish(queued.front().first, queued.front().second);
      queued.pop_front();
    }
  }

  void takeReceived() {
    while (!notes->received.empty()) {
      mosquitto_message* mm = notes->received.front();
      notes->received.pop_front();
      std::string topic = mm->topic ? mm->topic : "";
      if (topic.compare(0, opt.prefix.size(), opt.prefix) == 0) {
        Message msg;
        msg.channel = topic.substr(opt.prefix.size());
        msg.payload.assign(static_cast<const char*>(mm->payload), size_t(mm->payloadlen));
        msg.retained = mm->retain;
        note({Event::Msg, msg.channel, std::move(msg), {}, {}});
      }
      mosquitto_message_free(&mm);
    }
  }

  void takeSubacks() {
    for (auto [mid, granted] : notes->subacks)
      for (auto it = subs.begin(); it != subs.end(); ++it) {
        if (it->second.mid != mid) continue;
        if (granted) {
          it->second.granted = true;
          note({Event::Ready, it->first, {}, {}, {}});
        } else {
          logLine("messaging: subscription refused");
          note({Event::Error, it->first, {}, it->second.onError, "subscription refused"});
          subs.erase(it);
        }
        break;
      }
    notes->subacks.clear();
  }

  void step() {
    if (state == State::Opening &&
        opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      const Opened o = opening.get();
      if (o.rc != MOSQ_ERR_SUCCESS) {
        fail("cannot reach the broker: " + o.why());
        return;
      }
      state = State::Handshake;
    }
    if (state == State::Handshake || state == State::Connected) {
      int rc = loopAll(m);
      takeReceived();
      if (notes->gotConnack) {
        notes->gotConnack = false;
        if (notes->connack != 0) {
          if (v5 && state == State::Handshake && refusesV5(notes->connack)) {
            fallBack();
            return;
          }
          fail("refused by the broker: " + refusal(notes->connack));
          return;
        }
        if (state == State::Handshake) connectedNow();
      }
      if (rc != MOSQ_ERR_SUCCESS || notes->lost) {
        fail(state == State::Connected ? "connection lost" : "cannot reach the broker");
        return;
      }
      takeSubacks();
    }
    if ((state == State::Opening || state == State::Handshake) &&
        Clock::now() - since > std::chrono::milliseconds(opt.connectTimeoutMs))
      fail("the broker did not answer in time");
  }
};

namespace {
std::map<uint64_t, Messaging::Impl*> gClients;
uint64_t gNextSerial = 1;
std::vector<std::function<void()>> gAfterPoll;
}  // namespace

Messaging::Messaging(MessagingOptions opt) : impl_(std::make_unique<Impl>()) {
  impl_->opt = std::move(opt);
  impl_->serial = gNextSerial++;
  gClients[impl_->serial] = impl_.get();
}

Messaging::~Messaging() {
  close();
  gClients.erase(impl_->serial);
}

void Messaging::subscribe(const std::string& channel, MessageFn onMessage, ErrorFn onError,
                          ReadyFn onReady) {
  Impl& im = *impl_;
  if (!validChannel(channel) || !validPrefix(im.opt.prefix)) {
    logLine("messaging: channel name refused");
    im.note({Impl::Event::Error, channel, {}, std::move(onError), "channel name refused"});
    return;
  }
  auto [it, fresh] = im.subs.try_emplace(channel);
  Impl::Sub& sub = it->second;
  sub.onMessage = std::move(onMessage);
  sub.onError = std::move(onError);
  sub.onReady = std::move(onReady);
  if (!fresh && sub.granted) im.note({Impl::Event::Ready, channel, {}, {}, {}});
  im.ensureOpen();
  if (im.state == Impl::State::Connected && sub.mid == 0) im.sendSubscribe(channel, sub);
}

void Messaging::unsubscribe(const std::string& channel) {
  Impl& im = *impl_;
  auto it = im.subs.find(channel);
  if (it == im.subs.end()) return;
  bool sent = it->second.mid != 0;
  im.subs.erase(it);
  if (sent && im.state == Impl::State::Connected)
    mosquitto_unsubscribe(im.m, nullptr, im.topicOf(channel).c_str());
}

bool Messaging::publish(const std::string& channel, const std::string& payload) {
  Impl& im = *impl_;
  if (!validChannel(channel) || !validPrefix(im.opt.prefix) || payload.size() > im.opt.maxPayload)
    return false;
  im.ensureOpen();
  if (im.state == Impl::State::Connected) return im.sendPublish(channel, payload);
  if (im.state == Impl::State::Closed || im.queued.size() >= kMaxQueued) return false;
  im.queued.emplace_back(channel, payload);
  return true;
}

bool Messaging::setLastWill(const std::string& channel, const std::string& payload) {
  Impl& im = *impl_;
  if (!validChannel(channel) || !validPrefix(im.opt.prefix) || payload.size() > im.opt.maxPayload)
    return false;
  im.willChannel = channel;
  im.willPayload = payload;
  return true;
}

void Messaging::close() {
  Impl& im = *impl_;
  ++im.epoch;
  im.subs.clear();
  im.queued.clear();
  im.events.clear();
  im.drop(true);
}

bool Messaging::subscribed(const std::string& channel) const {
  return impl_->subs.count(channel) > 0;
}

std::vector<std::string> Messaging::channels() const {
  std::vector<std::string> out;
  for (const auto& [channel, sub] : impl_->subs) out.push_back(channel);
  return out;
}

bool Messaging::connected() const { return impl_->state == Impl::State::Connected; }
bool Messaging::open() const { return impl_->state != Impl::State::Closed; }

void pollMessaging() {
  pollClosing();
  std::vector<uint64_t> ids;
  for (const auto& [id, im] : gClients) ids.push_back(id);
  for (uint64_t id : ids) {
    auto found = gClients.find(id);
    if (found == gClients.end()) continue;
    Messaging::Impl* im = found->second;
    im->step();
    std::deque<Messaging::Impl::Event> events;
    events.swap(im->events);
    const uint64_t epoch = im->epoch;
    // A callback may unsubscribe, close or even destroy this connection.
    for (auto& e : events) {
      auto still = gClients.find(id);
      if (still == gClients.end()) break;
      im = still->second;
      if (im->epoch != epoch) break;
      using K = Messaging::Impl::Event;
      if (e.kind == K::Error) {
        if (e.onError) e.onError(e.why);
        continue;
      }
      auto sub = im->subs.find(e.channel);
      if (sub == im->subs.end()) continue;  // left meanwhile: dropped
      if (e.kind == K::Msg) {
        MessageFn fn = sub->second.onMessage;
        if (fn) fn(e.msg);
      } else {
        ReadyFn fn = sub->second.onReady;
        if (fn) fn();
      }
    }
  }
  std::vector<std::function<void()>> after;
  after.swap(gAfterPoll);
  for (auto& fn : after) fn();
}

void afterMessages(std::function<void()> fn) { gAfterPoll.push_back(std::move(fn)); }

bool messagingActive() {
  if (!gClosing.empty()) return true;
  for (const auto& [id, im] : gClients)
    if (im->state != Messaging::Impl::State::Closed || !im->events.empty()) return true;
  return false;
}

bool waitMessaging(long ms, const std::function<bool()>& done) {
  auto end = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    pollMessaging();
    if (done()) return true;
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace eng
