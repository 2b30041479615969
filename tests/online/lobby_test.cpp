// Two and three lobbies meeting through a real broker: listing, invitations,
// the confirms and the start of both battles.
#include "online/online_fixture.h"

#include "game/battle/battle.h"
#include "game/shell/menu.h"

namespace bvt {
namespace {

using bv::G;
using bv::LobbyPhase;

// The battle on the game's screen: {country, tier, count} of side s, rows 1-3.
std::vector<std::tuple<std::string, int, int>> sideOf(int side) {
  std::vector<std::tuple<std::string, int, int>> out;
  const bv::Battle& b = *G().battle;
  for (int r = 1; r <= 3; ++r) {
    const auto& c = b.cell(r, side == 1 ? 1 : 11);
    if (c) out.emplace_back(c->country, c->tier, c->count);
  }
  return out;
}

TEST_F(OnlineTest, LobbiesListEachOtherAndLateJoinersButNeverThemselves) {
  Spy spy;
  ASSERT_TRUE(spy.listen("lobby-battle"));

  enterGameLobby(1, 0, 0);
  Peer& b = addPeer("russiaball", 3);
  ASSERT_TRUE(waitFor([&] { return listed(game().aRooms, b.id()) && listed(b.lb.aRooms, game().deviceID); }));
  // The screen shows the room: its country and an accept icon carrying its number.
  ASSERT_NE(findImage("countries/russiaball/1.png"), nullptr);
  EXPECT_TRUE(acceptOf(b.id()));

  Peer& c = addPeer("germanball", 5);  // comes last: both answer it
  ASSERT_TRUE(waitFor([&] {
    return listed(game().aRooms, c.id()) && listed(b.lb.aRooms, c.id()) &&
           listed(c.lb.aRooms, game().deviceID) && listed(c.lb.aRooms, b.id());
  }));
  advance(5000);  // replies to our answers are no comebacks: nothing is owed later
  settle();
  for (const bv::OnlineLobby* lb : {&game(), &b.lb, &c.lb}) {
    EXPECT_FALSE(listed(lb->aRooms, lb->deviceID));
    EXPECT_EQ(lb->aRooms.size(), 2u) << "each room once";
  }
  // The game announced itself on entry and once for each new room; the
  // redraws in between said nothing.
  EXPECT_EQ(spy.count(saying(game(), "active")), 3);
  EXPECT_GE(b.redraws, 2);
}

// The room's accept icon acts once, at the end of the touch.
TEST_F(OnlineTest, AnInvitationMovesTheRoomAndASecondOneIsIgnored) {
  enterGameLobby();
  Peer& b = addPeer("russiaball");
  ASSERT_TRUE(waitFor([&] { return listed(b.lb.aRooms, game().deviceID) && listed(game().aRooms, b.id()); }));

  // The game invites by touching the room's accept icon.
  const std::optional<Shown> icon = acceptOf(b.id());
  ASSERT_TRUE(icon);
  press(icon->x, icon->y);
  settle();
  EXPECT_TRUE(b.lb.aInvites.empty()) << "nothing before the touch ends";
  release(icon->x, icon->y);
  EXPECT_EQ(game().phase, LobbyPhase::Inviting);
  ASSERT_TRUE(waitFor([&] { return listed(b.lb.aInvites, game().deviceID); }));
  EXPECT_FALSE(listed(b.lb.aRooms, game().deviceID));
  tap(icon->x, icon->y);
  settle();
  EXPECT_EQ(b.lb.aInvites.size(), 1u) << "a second invitation is ignored";
  EXPECT_TRUE(b.lb.aRooms.empty());

  // Invited by another, on the game's screen: it moves to the right column.
  Peer& c = addPeer("germanball");
  ASSERT_TRUE(waitFor([&] { return listed(c.lb.aRooms, game().deviceID) && listed(game().aRooms, c.id()); }));
  bv::sendInvite(c.lb, game().deviceID);
  ASSERT_TRUE(waitFor([&] { return listed(game().aInvites, c.id()); }));
  EXPECT_FALSE(listed(game().aRooms, c.id()));
  const Shown* pic = findImage("countries/germanball/1.png");
  ASSERT_NE(pic, nullptr);
  EXPECT_GT(pic->x, 240);
}

struct MatchCase {
  const char* name;
  int type;
  std::vector<int> tiers;
  bool gameHosts;  // the game's lobby is the one invited
};

class MatchTest : public OnlineTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchTest, BothBattlesStartOnTheSameSizesWithTheCountriesSwapped) {
  const MatchCase& mc = GetParam();
  enterGameLobby(mc.type, 2, 4);
  const bv::CountryId mine = game().selectedCountry;
  const int myHero = game().hero;
  ASSERT_EQ(myHero, 5);
  const auto list = bv::eligibleCountries(mc.type, 5);
  const bv::CountryId theirs = list.back() == mine ? list.front() : list.back();
  Peer& b = addPeer(theirs, 7, mc.type);
  ASSERT_TRUE(waitFor([&] { return listed(b.lb.aRooms, game().deviceID) && listed(game().aRooms, b.id()); }));

  bv::OnlineLobby& host = mc.gameHosts ? game() : b.lb;
  bv::OnlineLobby& inviter = mc.gameHosts ? b.lb : game();
  bv::sendInvite(inviter, host.deviceID);
  ASSERT_TRUE(waitFor([&] { return listed(host.aInvites, inviter.deviceID); }));
  bv::acceptInvite(host, inviter.deviceID);
  ASSERT_TRUE(waitFor([&] { return b.match && game().phase == LobbyPhase::Matched; }));

  // The peer plays the game's choice; the game plays the peer's.
  EXPECT_EQ(b.match->country, mine);
  EXPECT_EQ(b.match->hero, myHero);
  ASSERT_TRUE(battleStarted());
  std::vector<std::tuple<std::string, int, int>> one, two;
  for (int i = 0; i < 3; ++i) {
    one.emplace_back(mine, mc.tiers[i], b.match->sizes[i]);
    two.emplace_back(theirs, mc.tiers[i], b.match->sizes[i]);
  }
  EXPECT_EQ(sideOf(1), one);
  EXPECT_EQ(sideOf(2), two);
  const auto& hs = G().heroes_;
  ASSERT_EQ(hs.size(), 2u);
  EXPECT_EQ(hs[0].hid, myHero);
  EXPECT_EQ(hs[1].hid, 7);

  // Nobody listens any more, and the battle does not hear the lobby.
  for (const bv::OnlineLobby* lb : {&game(), &b.lb}) {
    EXPECT_TRUE(lb->client->channels().empty());
    EXPECT_FALSE(lb->client->open());
  }
  EXPECT_EQ(b.lb.phase, LobbyPhase::Matched);
  // The broker going away does not touch the battle either.
  broker_.stop();
  settle();
  EXPECT_TRUE(battleStarted());
  EXPECT_EQ(G().heroes_.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Types, MatchTest,
    ::testing::Values(MatchCase{"StandardGameHosts", 1, {5, 4, 3}, true},
                      MatchCase{"StandardGameInvites", 1, {5, 4, 3}, false},
                      MatchCase{"OneTierGameHosts", 0, {5, 5, 5}, true},
                      MatchCase{"OneTierGameInvites", 0, {5, 5, 5}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineTest, WithTwoInvitersOnlyTheChosenOneStarts) {
  enterGameLobby();
  Peer& x = addPeer("russiaball", 2);
  Peer& y = addPeer("germanball", 3);
  ASSERT_TRUE(waitFor([&] { return listed(x.lb.aRooms, game().deviceID) && listed(y.lb.aRooms, game().deviceID); }));
  bv::sendInvite(x.lb, game().deviceID);
  bv::sendInvite(y.lb, game().deviceID);
  ASSERT_TRUE(waitFor([&] { return game().aInvites.size() == 2; }));
  bv::acceptInvite(game(), y.id());
  ASSERT_TRUE(waitFor([&] { return y.match && game().phase == LobbyPhase::Matched; }));
  settle(300);
  EXPECT_FALSE(x.match);
  EXPECT_EQ(x.lb.phase, LobbyPhase::Inviting) << "the other inviter is still waiting in the lobby";
  EXPECT_EQ(sideOf(2).front(), std::make_tuple(std::string("germanball"), 5, y.match->sizes[0]));
  EXPECT_EQ(G().heroes_.size(), 2u) << "one battle only";
}

TEST_F(OnlineTest, ANewInvitationReplacesTheOld) {
  enterGameLobby();
  Peer& h2 = addPeer("russiaball");
  Peer& inviter = addPeer("germanball");
  ASSERT_TRUE(waitFor([&] {
    return listed(inviter.lb.aRooms, game().deviceID) && listed(inviter.lb.aRooms, h2.id());
  }));
  bv::sendInvite(inviter.lb, game().deviceID);
  bv::sendInvite(inviter.lb, h2.id());
  EXPECT_FALSE(inviter.lb.client->subscribed(bv::lobbyChannelOf(game().deviceID)));
  ASSERT_TRUE(waitFor([&] { return listed(game().aInvites, inviter.id()); }));
  // The first host's confirm no longer reaches it.
  bv::acceptInvite(game(), inviter.id());
  settle(300);
  EXPECT_FALSE(inviter.match);
  EXPECT_EQ(game().phase, LobbyPhase::Confirming);
  EXPECT_FALSE(battleStarted());
}

TEST_F(OnlineTest, ExitAndBackLeaveEveryChannelAndLaterMessagesAreInert) {
  for (bool useBack : {false, true}) {
    SCOPED_TRACE(useBack ? "back key" : "exit icon");
    enterGameLobby();
    Peer& b = addPeer("russiaball");
    ASSERT_TRUE(waitFor([&] { return listed(b.lb.aRooms, game().deviceID); }));
    const int me = game().deviceID;
    if (useBack) back(); else tap(22, 22);
    EXPECT_TRUE(showsText(useBack ? "Fast Battle" : "Tier"));
    EXPECT_TRUE(game().client->channels().empty());
    ASSERT_TRUE(waitFor([&] { return !listed(b.lb.aRooms, me); })) << "it said goodbye";
    // A straggler's invitation changes nothing any more.
    RawClient raw(broker_.port());
    ASSERT_TRUE(raw.publish(bv::lobbyChannelOf(me), R"(["russiaball",1,4242,"invite"])"));
    settle();
    EXPECT_TRUE(game().aInvites.empty());
    EXPECT_EQ(game().phase, LobbyPhase::Off);
    EXPECT_TRUE(showsText(useBack ? "Fast Battle" : "Tier"));
    bv::lobbyLeave(b.lb, true);
    peers_.clear();
    bv::menuDs();
  }
}

}  // namespace
}  // namespace bvt
