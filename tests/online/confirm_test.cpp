// A host's wait for its inviter's sizes: two devices that accept each
// other's invitations at once, the same against a device of an older build,
// an inviter that vanishes right after the accept, and answers that come
// after the wait has ended.
#include "online/online_fixture.h"

#include "game/battle/battle.h"
#include "game/shell/menu.h"
#include "support/local_relay.h"

namespace bvt {
namespace {

using bv::G;
using bv::LobbyPhase;

// The game's battle was built on these sizes (side 1 and side 2 alike).
void expectBattleOn(const std::array<int, 5>& sizes) {
  ASSERT_TRUE(battleStarted());
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(G().battle->cell(r, 1)->count, sizes[r - 1]) << "row " << r;
    EXPECT_EQ(G().battle->cell(r, 11)->count, sizes[r - 1]) << "row " << r;
  }
  EXPECT_EQ(G().heroes_.size(), 2u) << "one battle";
}

// Touches the accept icon of a device's room or invitation.
bool tapAccept(int device) {
  const std::optional<Shown> icon = acceptOf(device);
  if (icon) tap(icon->x, icon->y);
  return icon.has_value();
}

// The game and a peer invite each other and both accept before either hears
// the other's confirm. The lower device number answers as the inviter, so
// they meet at once, on one roll of sizes, whichever of the two it is.
TEST_F(OnlineTest, CrossedAcceptsMeetWithTheLowerDeviceAsInviter) {
  for (bool gameLower : {true, false}) {
    SCOPED_TRACE(gameLower ? "the game has the lower number" : "the peer has the lower number");
    game().deviceID = gameLower ? 3000 : 7000;
    enterGameLobby();
    Peer& b = addPeer("russiaball", 2, 1, false);
    b.lb.deviceID = 5000;
    bv::lobbyEnter(b.lb);
    ASSERT_TRUE(waitFor([&] {
      return listed(game().aRooms, b.id()) && listed(b.lb.aRooms, game().deviceID);
    }));
    bv::sendInvite(game(), b.id());
    bv::sendInvite(b.lb, game().deviceID);
    ASSERT_TRUE(waitFor([&] {
      return listed(game().aInvites, b.id()) && listed(b.lb.aInvites, game().deviceID);
    }));
    bv::acceptInvite(game(), b.id());
    bv::acceptInvite(b.lb, game().deviceID);  // no poll between: crossed
    ASSERT_EQ(game().phase, LobbyPhase::Confirming);
    ASSERT_EQ(b.lb.phase, LobbyPhase::Confirming);
    ASSERT_TRUE(waitFor([&] { return b.match && game().phase == LobbyPhase::Matched; }))
        << "they meet without any wait running out";
    EXPECT_EQ(b.match->country, game().selectedCountry);
    expectBattleOn(b.match->sizes);
    peers_.clear();
    bv::onlineReset();
    bv::menuDs();
  }
}

// The other device is of an older build: it stops hearing our channel when it
// accepts. As the lower number the game answers its confirm and both start;
// as the higher the game is back in the lobby once the wait is over, and the
// older device's confirm and sizes coming after it do nothing. The lobby then
// still makes a match.
TEST_F(OnlineTest, CrossedAcceptsWithAnOlderDeviceMeetOrEndWithinTheWait) {
  for (bool gameLower : {true, false}) {
    SCOPED_TRACE(gameLower ? "the game has the lower number" : "the older device has");
    const int me = 5000, old = gameLower ? 6000 : 4000;
    game().deviceID = me;
    enterGameLobby();
    const std::string own = bv::lobbyChannelOf(me), theirs = bv::lobbyChannelOf(old);
    auto from = [](int id, const char* kind, const std::string& fifth = "") {
      return "[\"russiaball\",2," + std::to_string(id) + ",\"" + kind + "\"" +
             (fifth.empty() ? "" : "," + fifth) + "]";
    };
    Spy spy;  // what is said on the older device's channel
    ASSERT_TRUE(spy.listen(theirs));
    RawClient raw(broker_.port());
    ASSERT_TRUE(raw.publish("lobby-battle", from(old, "active")));
    ASSERT_TRUE(waitFor([&] { return listed(game().aRooms, old); }));
    ASSERT_TRUE(tapAccept(old));
    ASSERT_TRUE(raw.publish(own, from(old, "invite")));
    ASSERT_TRUE(waitFor([&] { return listed(game().aInvites, old); }));
    ASSERT_EQ(game().phase, LobbyPhase::Inviting);

    ASSERT_TRUE(tapAccept(old));  // the invitation's icon: the room has gone
    ASSERT_EQ(game().phase, LobbyPhase::Confirming);
    ASSERT_TRUE(raw.publish("lobby-battle", from(old, "inactive")));
    ASSERT_TRUE(raw.publish(theirs, from(old, "confirm", std::to_string(me))));
    if (gameLower) {
      ASSERT_TRUE(waitFor([] { return battleStarted(); }));
      ASSERT_TRUE(waitFor([&] { return spy.heard.size() == 3; }));  // invite, confirm, sizes
      const auto answer = bv::readLobbyMessage(
          spy.heard[2], bv::LobbyChannel::Own,
          {&game().countries, (int)bv::tables().heroes__.size(), old});
      ASSERT_TRUE(answer && answer->sizes) << spy.heard[2];
      EXPECT_EQ(answer->id, me);
      expectBattleOn(*answer->sizes);
    } else {
      EXPECT_FALSE(game().client->subscribed(theirs)) << "the higher waits as a host";
      advance(bv::kConfirmWaitMs - 1);
      EXPECT_EQ(game().phase, LobbyPhase::Confirming);
      advance(1);
      EXPECT_EQ(game().phase, LobbyPhase::Open);
      EXPECT_TRUE(showsText(bv::lobbyNoAnswerLine()));
      EXPECT_TRUE(game().aInvites.empty());
      EXPECT_TRUE(game().client->subscribed("lobby-battle"));
      // Late: its sizes on our channel, its confirm again on its own; then a
      // newcomer's invitation, which comes after both.
      ASSERT_TRUE(raw.publish(own, from(old, "confirm", "[12,9,4,7,2]")));
      ASSERT_TRUE(raw.publish(theirs, from(old, "confirm", std::to_string(me))));
      ASSERT_TRUE(raw.publish(own, from(4242, "invite")));
      ASSERT_TRUE(waitFor([&] { return listed(game().aInvites, 4242); }));
      EXPECT_FALSE(battleStarted());
      EXPECT_EQ(game().phase, LobbyPhase::Open);
      EXPECT_EQ(game().aInvites.size(), 1u);
      ASSERT_TRUE(waitFor([&] { return spy.heard.size() == 3; }));  // invite, its confirm twice
      settle();
      EXPECT_EQ(spy.heard.size(), 3u) << "no sizes from the game";
      EXPECT_TRUE(showsText(bv::lobbyNoAnswerLine()));

      ASSERT_TRUE(tapAccept(4242));
      EXPECT_FALSE(showsText(bv::lobbyNoAnswerLine()));
      ASSERT_TRUE(raw.publish(own, from(4242, "confirm", "[11,6,3,7,2]")));
      ASSERT_TRUE(waitFor([] { return battleStarted(); }));
      expectBattleOn({11, 6, 3, 7, 2});
    }
    bv::onlineReset();
    bv::menuDs();
  }
}

// The inviter is killed right after the game accepts it: its goodbye goes to
// the common channel, which the game no longer hears. Once the wait is over
// the game is back in the lobby as on entry: listed again by the others and
// listing them, and a match can be made.
TEST_F(OnlineTest, AHostWhoseInviterIsCutAfterTheAcceptIsBackInTheLobby) {
  Relay link(broker_.port());
  enterGameLobby();
  Peer& witness = addPeer("germanball");
  eng::settings().mqttPort = link.port();
  Peer& b = addPeer("russiaball");
  eng::settings().mqttPort = broker_.port();
  const int me = game().deviceID;
  ASSERT_TRUE(waitFor([&] {
    return listed(game().aRooms, b.id()) && listed(game().aRooms, witness.id()) &&
           listed(b.lb.aRooms, me) && listed(witness.lb.aRooms, me);
  }));
  bv::sendInvite(b.lb, me);
  ASSERT_TRUE(waitFor([&] { return listed(game().aInvites, b.id()); }));

  link.cut();
  ASSERT_TRUE(tapAccept(b.id()));
  bv::lobbyLeave(b.lb, false);  // killed: it never comes back
  ASSERT_EQ(game().phase, LobbyPhase::Confirming);
  ASSERT_TRUE(waitFor([&] { return !listed(witness.lb.aRooms, me); })) << "the game's goodbye";
  advance(bv::kConfirmWaitMs - 1);
  EXPECT_EQ(game().phase, LobbyPhase::Confirming);
  advance(1);
  EXPECT_EQ(game().phase, LobbyPhase::Open);
  EXPECT_TRUE(showsText(bv::lobbyNoAnswerLine()));
  EXPECT_FALSE(acceptOf(b.id())) << "the lists start afresh";

  ASSERT_TRUE(waitFor([&] { return listed(witness.lb.aRooms, me); })) << "announced again";
  advance(bv::kRoundTripMs);  // the witness answers a device that came back once it is quiet
  ASSERT_TRUE(waitFor([&] { return listed(game().aRooms, witness.id()); }));
  EXPECT_FALSE(listed(game().aRooms, b.id()));
  bv::sendInvite(witness.lb, me);
  ASSERT_TRUE(waitFor([&] { return listed(game().aInvites, witness.id()); }));
  ASSERT_TRUE(tapAccept(witness.id()));
  ASSERT_TRUE(waitFor([&] { return witness.match && battleStarted(); }));
  expectBattleOn(witness.match->sizes);
}

}  // namespace
}  // namespace bvt
