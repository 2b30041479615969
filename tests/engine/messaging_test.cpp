// The messaging client against a private broker: delivery, callbacks only in
// the poll, replacing and ending subscriptions, refusals, the last will,
// oversized messages, a broker without v5 and a broker that is not there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>

#include "engine/messaging.h"
#include "engine/services.h"
#include "support/local_broker.h"
#include "support/local_relay.h"
#include "support/process_memory.h"

namespace {

using eng::Messaging;
using eng::MessagingOptions;

class MessagingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(broker_.running()) << "mosquitto did not start (scripts/deps.sh installs it)";
    eng::clearLog();
  }
  MessagingOptions options(const std::string& prefix = "") const {
    MessagingOptions o;
    o.port = broker_.port();
    o.prefix = prefix;
    return o;
  }
  static bool waitFor(const std::function<bool()>& done, long ms = 5000) {
    return eng::waitMessaging(ms, done);
  }
  bvt::LocalBroker broker_;
};

// Records what one subscription hears.
struct Ear {
  std::vector<eng::Message> heard;
  std::vector<std::string> errors;
  int ready = 0;
  void on(Messaging& c, const std::string& channel) {
    c.subscribe(
        channel, [this](const eng::Message& m) { heard.push_back(m); },
        [this](const std::string& why) { errors.push_back(why); }, [this] { ++ready; });
  }
};

TEST_F(MessagingTest, EverySubscriberHearsEachPayloadUnchangedOnlyInThePoll) {
  Messaging a(options()), b(options());
  Ear ea, eb;
  ea.on(a, "room");
  eb.on(b, "room");
  EXPECT_EQ(ea.ready + eb.ready, 0) << "nothing runs inside the call";
  ASSERT_TRUE(waitFor([&] { return ea.ready == 1 && eb.ready == 1; }));
  EXPECT_TRUE(a.connected());

  const std::string payload = "[\"x\",1,2,\"active\"]\n\t\xc3\xa9";
  ASSERT_TRUE(a.publish("room", payload));
  EXPECT_TRUE(ea.heard.empty());
  ASSERT_TRUE(waitFor([&] { return ea.heard.size() == 1 && eb.heard.size() == 1; }));
  for (const Ear* e : {&ea, &eb}) {
    EXPECT_EQ(e->heard[0].payload, payload);
    EXPECT_EQ(e->heard[0].channel, "room");
    EXPECT_FALSE(e->heard[0].retained);
  }
  // Only the channel subscribed: nothing from elsewhere.
  ASSERT_TRUE(b.publish("other", "no"));
  ASSERT_TRUE(b.publish("room", "yes"));
  ASSERT_TRUE(waitFor([&] { return ea.heard.size() == 2; }));
  EXPECT_EQ(ea.heard[1].payload, "yes");
}

TEST_F(MessagingTest, SubscribingAgainReplacesAndUnsubscribeOrCloseEndsIt) {
  Messaging a(options()), b(options());
  Ear first, second;
  first.on(a, "room");
  ASSERT_TRUE(waitFor([&] { return first.ready == 1; }));
  second.on(a, "room");
  ASSERT_TRUE(waitFor([&] { return second.ready == 1; }));
  ASSERT_TRUE(b.publish("room", "1"));
  ASSERT_TRUE(waitFor([&] { return second.heard.size() == 1; }));
  EXPECT_TRUE(first.heard.empty());
  EXPECT_EQ(a.channels(), std::vector<std::string>{"room"});

  a.unsubscribe("room");
  EXPECT_FALSE(a.subscribed("room"));
  Ear other;
  other.on(a, "hall");
  ASSERT_TRUE(waitFor([&] { return other.ready == 1; }));
  ASSERT_TRUE(b.publish("room", "2"));
  ASSERT_TRUE(b.publish("hall", "3"));
  ASSERT_TRUE(waitFor([&] { return other.heard.size() == 1; }));
  EXPECT_EQ(second.heard.size(), 1u);

  // What was published just before closing still arrives; nothing of the
  // closed connection is called back, even with the broker gone after.
  Ear ear;
  ear.on(b, "hall");
  ASSERT_TRUE(waitFor([&] { return ear.ready == 1; }));
  ASSERT_TRUE(a.publish("hall", "last words"));
  a.close();
  EXPECT_TRUE(a.channels().empty());
  EXPECT_FALSE(a.open());
  ASSERT_TRUE(waitFor([&] { return !ear.heard.empty(); }));
  EXPECT_EQ(ear.heard.back().payload, "last words");
  broker_.stop();
  waitFor([] { return !eng::messagingActive(); }, 3000);
  EXPECT_TRUE(other.errors.empty());
  EXPECT_EQ(other.heard.size(), 1u);
}

TEST_F(MessagingTest, BadChannelsAreRefusedLaterNeverInsideTheCall) {
  Messaging a(options());
  for (const std::string& bad : {std::string(""), std::string("a/b"), std::string("+"),
                                 std::string("#"), std::string("x y"), std::string(129, 'c'),
                                 std::string("t\0u", 3)}) {
    SCOPED_TRACE(bad);
    Ear e;
    e.on(a, bad);
    EXPECT_TRUE(e.errors.empty());
    EXPECT_FALSE(a.subscribed(bad));
    EXPECT_FALSE(a.publish(bad, "x"));
    ASSERT_TRUE(waitFor([&] { return !e.errors.empty(); }));
    EXPECT_EQ(e.errors.size(), 1u);
  }
  // A prefix with a wildcard would listen to everything: refused as well.
  Messaging wild(options("#"));
  Ear e;
  e.on(wild, "room");
  ASSERT_TRUE(waitFor([&] { return !e.errors.empty(); }));
}

TEST_F(MessagingTest, APrefixKeepsServicesApartAndRetainedMessagesAreMarked) {
  Messaging a(options("brimvale/")), b(options("other/")), raw(options());
  Ear ea, eb;
  ea.on(a, "room");
  eb.on(b, "room");
  ASSERT_TRUE(waitFor([&] { return ea.ready == 1 && eb.ready == 1; }));
  ASSERT_TRUE(raw.publish("room", "bare"));
  ASSERT_TRUE(b.publish("room", "theirs"));
  ASSERT_TRUE(a.publish("room", "ours"));
  ASSERT_TRUE(waitFor([&] { return !ea.heard.empty() && !eb.heard.empty(); }));
  eng::waitMessaging(200, [] { return false; });
  ASSERT_EQ(ea.heard.size(), 1u);
  EXPECT_EQ(ea.heard[0].payload, "ours");
  EXPECT_EQ(ea.heard[0].channel, "room");
  ASSERT_EQ(eb.heard.size(), 1u);

  bvt::RawClient left(broker_.port());
  ASSERT_TRUE(left.publish("brimvale/hall", "stale", true));
  Ear late;
  late.on(a, "hall");
  ASSERT_TRUE(waitFor([&] { return late.heard.size() == 1; }));
  EXPECT_TRUE(late.heard[0].retained);
}

// Over v5 (straight to the broker) and over v3.1.1 (through a relay that
// refuses v5, as a broker without it does): what is larger than we take
// never reaches a callback.
TEST_F(MessagingTest, OversizedMessagesAreDroppedUnseen) {
  for (bool v5 : {true, false}) {
    SCOPED_TRACE(v5 ? "v5" : "v3.1.1");
    bvt::Relay v3only(broker_.port(), true);
    MessagingOptions small = options();
    if (!v5) small.port = v3only.port();
    small.maxPayload = 100;
    Messaging a(small);
    Ear e;
    e.on(a, "room");
    ASSERT_TRUE(waitFor([&] { return e.ready == 1; }));
    EXPECT_EQ(v3only.refused(), v5 ? 0 : 1);
    EXPECT_FALSE(a.publish("room", std::string(101, 'x')));
    bvt::RawClient raw(broker_.port());
    ASSERT_TRUE(raw.publish("room", std::string(1 << 20, 'x')));
    ASSERT_TRUE(raw.publish("room", std::string(100, 'y')));
    ASSERT_TRUE(waitFor([&] { return !e.heard.empty(); }));
    EXPECT_EQ(e.heard.size(), 1u);
    EXPECT_EQ(e.heard[0].payload, std::string(100, 'y'));
    ASSERT_TRUE(a.publish("room", "both ways"));
    ASSERT_TRUE(waitFor([&] { return e.heard.size() == 2; }));
  }
}

// The broker is told the largest packet we take, so a huge message never
// reaches this process at all: its peak memory does not move. (Published
// from a child process, whose buffers are not ours.)
TEST_F(MessagingTest, AHugeMessageNeverReachesTheProcess) {
  for (size_t size : {size_t(1) << 20, size_t(16) << 20}) {
    SCOPED_TRACE(size);
    Messaging a(options());
    Ear e;
    e.on(a, "room");
    ASSERT_TRUE(waitFor([&] { return e.ready == 1; }));
    const pid_t child = ::fork();
    if (child == 0) {
      bvt::RawClient raw(broker_.port());
      const bool ok = raw.publish("room", std::string(size, 'x')) && raw.publish("room", "after");
      ::_exit(ok ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0) << "the child could not publish";
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const long before = bvt::processStatusKiB("VmRSS");
    ASSERT_TRUE(waitFor([&] { return !e.heard.empty(); }));
    EXPECT_EQ(e.heard[0].payload, "after");
    EXPECT_LT(bvt::processStatusKiB("VmHWM") - before, 4096) << "kB more at the peak";
  }
}

// The broker publishes the will when a connection ends without a goodbye:
// cut off, or replaced by a new connection under the same name. Not after
// close(). Over v5 and over v3.1.1 alike.
TEST_F(MessagingTest, TheLastWillIsPublishedOnlyWithoutAGoodbye) {
  for (bool v5 : {true, false}) {
    SCOPED_TRACE(v5 ? "v5" : "v3.1.1");
    bvt::Relay link(broker_.port(), !v5);
    MessagingOptions viaLink = options("svc/");
    viaLink.port = link.port();
    Messaging spy(options("svc/"));
    Ear heard;
    heard.on(spy, "hall");
    ASSERT_TRUE(waitFor([&] { return heard.ready == 1; }));
    auto openWithWill = [&](Messaging& c, const std::string& will, Ear& ear) {
      EXPECT_TRUE(c.setLastWill("hall", will));
      ear.on(c, "room");
      ASSERT_TRUE(waitFor([&] { return ear.ready == 1; }));
    };
    auto willsHeard = [&] {
      std::vector<std::string> out;
      for (const auto& m : heard.heard) out.push_back(m.payload);
      return out;
    };

    MessagingOptions direct = viaLink;
    direct.port = broker_.port();
    Messaging cut(viaLink), polite(direct);
    Ear e1, e2;
    openWithWill(cut, "cut off", e1);
    openWithWill(polite, "polite", e2);
    polite.close();
    link.cut();
    ASSERT_TRUE(waitFor([&] { return !heard.heard.empty(); }));
    ASSERT_TRUE(waitFor([&] { return !e1.errors.empty(); })) << "the cut is noticed";

    // Gone silent, then back under the same name: the old will comes first.
    MessagingOptions named = viaLink;
    named.clientId = "device-7";
    Messaging before(named);
    Ear e3;
    openWithWill(before, "old connection", e3);
    link.freeze();
    named.port = direct.port;
    Messaging after(named);
    Ear e4;
    openWithWill(after, "new connection", e4);
    ASSERT_TRUE(after.publish("hall", "back"));
    ASSERT_TRUE(waitFor([&] { return heard.heard.size() == 3; }));
    eng::waitMessaging(200, [] { return false; });
    EXPECT_EQ(willsHeard(), (std::vector<std::string>{"cut off", "old connection", "back"}));
    EXPECT_FALSE(after.setLastWill("a/b", "x"));

    // Another program that knows the name pushes nobody off.
    {
      bvt::RawClient stranger(broker_.port(), "svc/device-7");
      ASSERT_TRUE(stranger.publish("svc/hall", "stranger"));
    }
    ASSERT_TRUE(waitFor([&] { return heard.heard.size() >= 4; }));
    eng::waitMessaging(200, [] { return false; });
    EXPECT_EQ(willsHeard().back(), "stranger");
    EXPECT_EQ(heard.heard.size(), 4u) << "no will went out";
    EXPECT_TRUE(e4.errors.empty());
    EXPECT_TRUE(after.connected());
  }
}

// No broker: every subscription hears one error, the password never reaches
// the log, and subscribing again once the broker is up works.
TEST_F(MessagingTest, ABrokerThatIsNotThereEndsEverySubscriptionOnce) {
  broker_.stop();
  MessagingOptions o = options();
  o.user = "player";
  o.password = "pa55-secret-word";
  Messaging a(o);
  Ear e1, e2;
  e1.on(a, "room");
  e2.on(a, "hall");
  EXPECT_TRUE(a.publish("room", "queued while opening"));
  ASSERT_TRUE(waitFor([&] { return e1.errors.size() == 1 && e2.errors.size() == 1; }));
  eng::waitMessaging(100, [] { return false; });
  EXPECT_EQ(e1.errors.size(), 1u);
  EXPECT_TRUE(a.channels().empty());
  EXPECT_FALSE(a.open());
  for (const std::string& l : eng::logLines()) EXPECT_EQ(l.find("pa55"), std::string::npos) << l;

  ASSERT_TRUE(broker_.start());
  Ear again;
  again.on(a, "room");
  ASSERT_TRUE(waitFor([&] { return again.ready == 1; }));
  // Lost later: the same, once for each subscription.
  broker_.stop();
  ASSERT_TRUE(waitFor([&] { return again.errors.size() == 1; }));
  EXPECT_FALSE(a.connected());
}

}  // namespace
