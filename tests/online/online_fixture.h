// The online tests: the game on its screens with a private broker, and more
// lobbies in the same process ("peers") that run the same protocol without
// screens, recording what they would redraw and start.
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/messaging.h"
#include "game/data/tables.h"
#include "game/online/online.h"
#include "support/harness.h"
#include "support/local_broker.h"

namespace bvt {

struct Match {
  bv::CountryId country;
  int hero = 0;
  std::array<int, 5> sizes{};
};

// A lobby of its own, without screens.
struct Peer {
  bv::OnlineLobby lb;
  int redraws = 0;
  std::optional<Match> match;
  Peer(const bv::CountryId& country, int hero, int type) {
    lb.selectedCountry = country;
    lb.hero = hero;
    lb.type = type;
    lb.changed = [this] { ++redraws; };
    lb.matched = [this](const bv::CountryId& c, int h, const std::array<int, 5>& s) {
      match = Match{c, h, s};
    };
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  int id() const { return lb.deviceID; }
};

// Listens on channels and keeps every payload, in order.
struct Spy {
  eng::Messaging client;
  std::vector<std::string> heard;
  // Subscribes; true once the broker has granted the channel.
  bool listen(const std::string& channel) {
    client.subscribe(channel, [this](const eng::Message& m) { heard.push_back(m.payload); },
                     [](const std::string&) {}, [this] { ++ready; });
    return eng::waitMessaging(5000, [this] { return ready == 1; });
  }
  int ready = 0;
  int count(const std::string& payload) const {
    return (int)std::count(heard.begin(), heard.end(), payload);
  }
};

// What a lobby says of itself, as it goes over the wire.
inline std::string saying(const bv::OnlineLobby& lb, const char* kind) {
  bv::LobbyMessage m;
  m.country = lb.selectedCountry;
  m.hero = lb.hero;
  m.id = lb.deviceID;
  m.kind = kind;
  return bv::lobbyMessageText(m);
}

// A battle was built (the setup screens leave only the fresh record).
inline bool battleStarted() {
  const auto& b = bv::G().battle;
  return b && !b->shortForm && b->mode == 1;
}

inline bool listed(const std::vector<bv::LobbyMessage>& list, int id) {
  for (const auto& m : list)
    if (m.id == id) return true;
  return false;
}

// The accept icon drawn for a device's room or invitation.
inline std::optional<Shown> acceptOf(int device) {
  for (const Shown& i : images())
    if (i.path.ends_with("accept.png") && i.obj.num("deviceID") == device) return i;
  return std::nullopt;
}

class OnlineTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(broker_.running()) << "mosquitto did not start (scripts/deps.sh installs it)";
    eng::settings().mqttHost = "127.0.0.1";
    eng::settings().mqttPort = broker_.port();
    eng::settings().online = true;
    // A real menu first, as a player arrives: selector slots, catalogue.
    writeDoc("cfg", R"({"Music":1,"Sounds":0,"Vibrations":1,"Tutorial":26})");
    startGame();
  }
  void TearDown() override {
    bv::onlineReset();
    peers_.clear();
    GameTest::TearDown();
  }

  static bool waitFor(const std::function<bool()>& done, long ms = 5000) {
    return eng::waitMessaging(ms, done);
  }
  // Lets the network run for a while (for "nothing happens" checks).
  static void settle(long ms = 200) {
    eng::waitMessaging(ms, [] { return false; });
  }

  static bv::OnlineLobby& game() { return bv::G().lobby; }

  // The game from the fast-battle setup into the lobby, with the given type,
  // country (index in its list) and hero (slot 9); waits until it listens.
  void enterGameLobby(int type = 1, int country = 0, int hero = 0) {
    auto& a = bv::G().arrows;
    a[5] = type;
    a[1] = country;
    a[9] = hero;
    bv::onlineBattle();
    tap(458, 22);
    ASSERT_EQ(game().phase, bv::LobbyPhase::Open);
    ASSERT_TRUE(waitFor([] { return game().listening; })) << "the lobby never subscribed";
  }

  Peer& addPeer(const bv::CountryId& country, int hero = 1, int type = 1, bool enter = true) {
    peers_.push_back(std::make_unique<Peer>(country, hero, type));
    Peer& p = *peers_.back();
    if (enter) {
      bv::lobbyEnter(p.lb);
      EXPECT_TRUE(waitFor([&p] { return p.lb.listening; })) << "a peer never subscribed";
    }
    return p;
  }

  LocalBroker broker_;
  std::vector<std::unique_ptr<Peer>> peers_;
};

}  // namespace bvt
