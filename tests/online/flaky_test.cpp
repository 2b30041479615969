// The lobby on a flaky or hostile network: a stranger's churn, devices that
// vanish without a goodbye and come back, an invited host that leaves, the
// broker restarting during an invitation, and what the lobby says meanwhile.
#include "online/online_fixture.h"

#include <algorithm>

#include "game/shell/menu.h"
#include "support/local_relay.h"

namespace bvt {
namespace {

using bv::LobbyPhase;

std::string announce(int id, const char* kind) {
  return "[\"polandball\",1," + std::to_string(id) + ",\"" + kind + "\"]";
}

// 10 made-up devices, each 100 times "active" and "inactive": each is
// answered once, when first listed, and the lobby redraws at most once per
// poll however many messages the poll brings.
TEST_F(OnlineTest, AStrangersChurnIsAnsweredOncePerIdAndRedrawsOncePerPoll) {
  Peer& b = addPeer("russiaball");
  Spy spy;
  ASSERT_TRUE(spy.listen("lobby-battle"));
  RawClient raw(broker_.port());
  ASSERT_TRUE(raw.ok());
  for (int pair = 0; pair < 100; ++pair)
    for (const char* kind : {"active", "inactive"})
      for (int id = 700; id < 710; ++id)
        ASSERT_TRUE(raw.publish("lobby-battle", announce(id, kind), false, false));
  ASSERT_TRUE(raw.flush());
  // A sentinel on b's own channel: once it is in, all the churn is.
  ASSERT_TRUE(raw.publish(bv::lobbyChannelOf(b.id()), R"(["polandball",2,99,"invite"])"));
  b.redraws = 0;
  int polls = 0;
  ASSERT_TRUE(waitFor([&] { return ++polls && listed(b.lb.aInvites, 99); }, 30000));
  EXPECT_LE(b.redraws, polls);
  EXPECT_TRUE(b.lb.aRooms.empty());
  advance(10000);  // past every quiet wait: nobody is owed an answer
  settle();
  EXPECT_EQ(spy.count(saying(b.lb, "active")), 10) << "one answer per made-up device";
}

// A device that comes back announcing itself while it is still listed (it
// lost its lists without a goodbye, and left no will) is answered once more
// when it has been quiet a while; a reply right after our answer is not.
TEST_F(OnlineTest, ADeviceBackWhileStillListedIsAnsweredOnceItIsQuiet) {
  Peer& b = addPeer("russiaball");
  Spy spy;
  ASSERT_TRUE(spy.listen("lobby-battle"));
  RawClient raw(broker_.port());
  const std::string answer = saying(b.lb, "active");
  ASSERT_TRUE(raw.publish("lobby-battle", announce(700, "active")));
  ASSERT_TRUE(waitFor([&] { return spy.count(answer) == 1; }));
  // What the raw client sent before an invitation from `sentinel` is in.
  auto heardUpTo = [&](int sentinel) {
    ASSERT_TRUE(raw.publish(bv::lobbyChannelOf(b.id()), announce(sentinel, "invite")));
    ASSERT_TRUE(waitFor([&] { return listed(b.lb.aInvites, sentinel); }));
  };
  ASSERT_TRUE(raw.publish("lobby-battle", announce(700, "active")));  // its reply to us
  heardUpTo(90);
  advance(3000);
  ASSERT_TRUE(raw.publish("lobby-battle", announce(700, "active")));  // back, lists empty
  heardUpTo(91);
  settle();
  EXPECT_EQ(spy.count(answer), 1) << "not before it has been quiet";
  advance(2000);
  ASSERT_TRUE(waitFor([&] { return spy.count(answer) == 2; }));
  advance(10000);
  settle();
  EXPECT_EQ(spy.count(answer), 2);
  EXPECT_EQ(b.lb.aRooms.size(), 1u);
}

// A peer on its own link to the broker. Killed: the link closes without a
// goodbye. Gone silent: the link carries nothing but stays open, so the
// broker notices nothing until the device connects again under its name.
// Either way its last will takes it out of the game's rooms, and once it
// enters again both list each other.
TEST_F(OnlineTest, AVanishedDeviceLeavesTheRoomsAndIsListedBothWaysWhenBack) {
  for (bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed" : "network gone silent");
    Relay link(broker_.port());
    enterGameLobby();
    eng::settings().mqttPort = link.port();
    Peer& b = addPeer("russiaball");
    eng::settings().mqttPort = broker_.port();
    ASSERT_TRUE(waitFor([&] {
      return listed(game().aRooms, b.id()) && listed(b.lb.aRooms, game().deviceID);
    }));
    ASSERT_TRUE(acceptOf(b.id()));
    Spy spy;
    ASSERT_TRUE(spy.listen("lobby-battle"));

    if (killed) {
      link.cut();
      ASSERT_TRUE(waitFor([&] { return !listed(game().aRooms, b.id()); })) << "its will";
      EXPECT_FALSE(acceptOf(b.id()));
      ASSERT_TRUE(waitFor([&] { return b.lb.retrying; }));
    } else {
      link.freeze();
      settle();
      EXPECT_TRUE(listed(game().aRooms, b.id())) << "nothing noticed yet";
    }
    // It leaves and comes back in the same run: same device number, own
    // lists empty, and its goodbye (if any) lost on the way.
    bv::lobbyLeave(b.lb, true);
    eng::settings().mqttPort = link.port();
    bv::lobbyEnter(b.lb);
    eng::settings().mqttPort = broker_.port();
    ASSERT_TRUE(waitFor([&] { return b.lb.listening && listed(game().aRooms, b.id()); }));
    // The old connection's will, then the new announcement (on the spy's
    // own connection the news may come a little later, and an answer of b's
    // from before the cut may come first).
    const std::string gone = saying(b.lb, "inactive"), back = saying(b.lb, "active");
    const auto& h = spy.heard;
    ASSERT_TRUE(waitFor([&] {
      auto g = std::find(h.begin(), h.end(), gone);
      return g != h.end() && std::find(g, h.end(), back) != h.end();
    }));
    EXPECT_EQ(spy.count(gone), 1);
    advance(2000);
    ASSERT_TRUE(waitFor([&] { return listed(b.lb.aRooms, game().deviceID); }));
    EXPECT_TRUE(acceptOf(b.id()));
    bv::lobbyLeave(b.lb, true);
    peers_.clear();
    tap(22, 22);
  }
}

// The lobby tells what it is doing: connecting, then an invitation sent; the
// host leaving resets it, and once the host is back it can be invited again
// and the match is made.
TEST_F(OnlineTest, AnInvitationToAHostThatLeftIsResetAndWorksAgain) {
  bv::onlineBattle();
  tap(458, 22);
  EXPECT_TRUE(showsText("Connecting..."));
  ASSERT_TRUE(waitFor([] { return game().listening; }));
  EXPECT_FALSE(showsText("Connecting..."));
  Peer& b = addPeer("russiaball");
  ASSERT_TRUE(waitFor([&] { return listed(game().aRooms, b.id()); }));

  auto icon = acceptOf(b.id());
  ASSERT_TRUE(icon);
  tap(icon->x, icon->y);
  EXPECT_TRUE(showsText("Invitation sent."));
  EXPECT_FLOAT_EQ(acceptOf(b.id())->alpha, 0.5f);
  ASSERT_TRUE(waitFor([&] { return listed(b.lb.aInvites, game().deviceID); }));

  bv::lobbyLeave(b.lb, true);
  ASSERT_TRUE(waitFor([&] { return !listed(game().aRooms, b.id()); }));
  EXPECT_FALSE(showsText("Invitation sent."));
  bv::lobbyEnter(b.lb);
  ASSERT_TRUE(waitFor([&] { return listed(game().aRooms, b.id()); }));
  EXPECT_FLOAT_EQ(acceptOf(b.id())->alpha, 1.0f) << "no longer shown as invited";
  EXPECT_FALSE(showsText("Invitation sent."));
  advance(2000);
  ASSERT_TRUE(waitFor([&] { return listed(b.lb.aRooms, game().deviceID); }));

  icon = acceptOf(b.id());
  tap(icon->x, icon->y);
  EXPECT_TRUE(showsText("Invitation sent."));
  ASSERT_TRUE(waitFor([&] { return listed(b.lb.aInvites, game().deviceID); }));
  bv::acceptInvite(b.lb, game().deviceID);
  ASSERT_TRUE(waitFor([&] { return b.match && battleStarted(); }));
}

// Two devices that invite each other at once, and a broker restart in the
// middle of an invitation: one match either way.
TEST_F(OnlineTest, CrossedInvitationsAndABrokerRestartStillEndInOneMatch) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "broker restarted" : "crossed invitations");
    enterGameLobby();
    Peer& b = addPeer("russiaball");
    ASSERT_TRUE(waitFor([&] {
      return listed(game().aRooms, b.id()) && listed(b.lb.aRooms, game().deviceID);
    }));
    bv::sendInvite(game(), b.id());
    if (restart) {
      ASSERT_TRUE(waitFor([&] { return listed(b.lb.aInvites, game().deviceID); }));
      broker_.stop();
      ASSERT_TRUE(waitFor([&] { return game().retrying && b.lb.retrying; }));
      EXPECT_EQ(game().phase, LobbyPhase::Open);
      EXPECT_FALSE(showsText("Invitation sent."));
      ASSERT_TRUE(broker_.start());
      advance(1000);
      ASSERT_TRUE(waitFor([&] { return game().listening && b.lb.listening; }));
      bv::sendInvite(game(), b.id());
      ASSERT_TRUE(waitFor([&] { return listed(b.lb.aInvites, game().deviceID); }));
      bv::acceptInvite(b.lb, game().deviceID);
    } else {
      bv::sendInvite(b.lb, game().deviceID);
      ASSERT_TRUE(waitFor([&] {
        return listed(b.lb.aInvites, game().deviceID) && listed(game().aInvites, b.id());
      }));
      bv::acceptInvite(game(), b.id());
    }
    ASSERT_TRUE(waitFor([&] { return b.match && game().phase == LobbyPhase::Matched; }));
    EXPECT_TRUE(battleStarted());
    peers_.clear();
    bv::onlineReset();
    bv::menuDs();
  }
}

}  // namespace
}  // namespace bvt
