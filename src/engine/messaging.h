// Publish/subscribe messaging through an MQTT broker. Nothing here blocks
// the game: a connection opens in the background, and every callback runs
// from pollMessaging() on the main thread (the main loop calls it beside
// pollHttp; it belongs to no cancellation group). Payloads are opaque text.
// A connection speaks MQTT v5 and tells the broker the largest packet it
// takes, so the broker drops bigger messages before they reach us; against
// a broker without v5 it speaks v3.1.1 and drops them after reading.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct MessagingOptions {
  std::string host = "127.0.0.1";
  int port = 1883;
  std::string user;      // empty: anonymous
  std::string password;  // never logged or shown
  std::string prefix;    // put before every channel name on the broker
  bool tls = false;      // with the system's certificate authorities
  int keepAliveSec = 20;
  long connectTimeoutMs = 5000;
  size_t maxPayload = 32 * 1024;  // larger messages are dropped unseen
  // The broker's name for this connection, put after the prefix like the
  // channels (same rule as a channel name), with a random part drawn once a
  // run after it; empty: the library draws one. A new connection of this
  // run under a name still in use replaces the old one, whose last will the
  // broker then publishes at once; no other program can take it over.
  std::string clientId;
};
// The broker and account of the build settings (mqtt_host, mqtt_port,
// mqtt_user, mqtt_password, mqtt_prefix, mqtt_tls).
MessagingOptions messagingOptionsFromSettings();

struct Message {
  std::string channel;  // without the prefix
  std::string payload;
  bool retained = false;  // left on the channel by someone earlier
};

using MessageFn = std::function<void(const Message&)>;
using ErrorFn = std::function<void(const std::string& why)>;
using ReadyFn = std::function<void()>;

// One connection to the broker. Channels are 1 to 128 letters, digits, '-',
// '_' or '.'; anything else is refused with an error callback.
class Messaging {
 public:
  explicit Messaging(MessagingOptions opt = messagingOptionsFromSettings());
  ~Messaging();
  Messaging(const Messaging&) = delete;
  Messaging& operator=(const Messaging&) = delete;

  // Subscribes, opening the connection when there is none. Subscribing again
  // to a channel replaces its callbacks. onReady runs once the broker has
  // granted the subscription. An error (connection refused, failed or lost,
  // subscription refused) runs onError once and ends the subscription; a
  // connection error ends every subscription of this connection, and
  // subscribing again tries a new connection.
  void subscribe(const std::string& channel, MessageFn onMessage, ErrorFn onError,
                 ReadyFn onReady = {});
  void unsubscribe(const std::string& channel);
  // At-least-once delivery, never retained; no reply is awaited. Queued
  // while the connection opens. False when refused at once (bad channel,
  // payload too large, a full queue).
  bool publish(const std::string& channel, const std::string& payload);
  // What the broker publishes on the channel when a connection ends without
  // a goodbye (the program killed, the network gone); close() says goodbye,
  // so it is not published then. Holds for the connections opened after the
  // call. False when the channel or the payload is refused.
  bool setLastWill(const std::string& channel, const std::string& payload);
  // Leaves every channel and disconnects after what was already published.
  // Nothing of this connection is called back afterwards.
  void close();

  bool subscribed(const std::string& channel) const;  // asked for and not ended
  std::vector<std::string> channels() const;
  bool connected() const;
  bool open() const;  // connected or opening

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Runs the network of every connection and then its callbacks, then what
// was handed to afterMessages.
void pollMessaging();
// Runs fn once at the end of the current poll, after the callbacks of every
// message it delivers (called outside a poll: at the end of the next one).
void afterMessages(std::function<void()> fn);
// Some connection is open, opening or closing: keep polling.
bool messagingActive();
// Polls (sleeping a millisecond between polls) until done() or ms passed.
// For tests and tools; the game never blocks.
bool waitMessaging(long ms, const std::function<bool()>& done);

}  // namespace eng
