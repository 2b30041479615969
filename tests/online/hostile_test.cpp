// What a stranger on the broker can send, and the broker going away: nothing
// is listed, no battle starts, and the lobby's exit keeps working.
#include "online/online_fixture.h"

#include <algorithm>

#include "game/battle/battle.h"
#include "game/shell/menu.h"

namespace bvt {
namespace {

using bv::G;
using bv::LobbyPhase;

// The brackets balance, so deep(3) gives "[[[]]]". The text is well-formed JSON, and what it tries
// is the nesting depth alone.
std::string deep(int n) { return std::string(n, '[') + std::string(n, ']'); }

// Fills in every "ME", searching from the start again after each replacement. The loop ends
// because the digits put in can't form a new "ME". A template without one comes back unchanged.
std::string withId(const std::string& tmpl, int id) {
  std::string s = tmpl;
  for (size_t p; (p = s.find("ME")) != std::string::npos;) s.replace(p, 2, std::to_string(id));
  return s;
}

// Compares whole lines, so a line that merely contains the text doesn't count.
bool logHas(const std::string& line) {
  const auto& l = eng::logLines();
  return std::find(l.begin(), l.end(), line) != l.end();
}

// Sent to the common channel ("C") or to the game's own ("O"); ME is the
// game's device number.
struct Hostile {
  // Only the first character is read: 'C' picks the common channel, any other the game's own.
  const char* where;
  std::string payload;
};

// Rows vary one thing at a time around a message that would be accepted: the JSON shape, the type
// or range of a number, the country, the sender, or a kind that doesn't belong on that channel.
// Most use sender 77. A new row with another sender is still caught, by the first listed room and
// by the number of invitations checked in the test.
std::vector<Hostile> hostileTable() {
  return {
      {"C", R"({"0":"polandball","1":1,"2":77,"3":"active"})"},
      {"C", R"("polandball")"},
      {"C", deep(10000)},
      {"C", R"(["polandball",1,77,"active",")" + std::string(1 << 20, 'x') + "\"]"},
      {"C", R"(["polandball","1",77,"active"])"},
      {"C", R"(["polandball",1,"77","active"])"},
      {"C", R"(["polandball",1.5,77,"active"])"},
      {"C", R"(["polandball",1,77.0,"active"])"},
      {"C", R"(["polandball",-1,77,"active"])"},
      {"C", R"(["polandball",1,-77,"active"])"},
      {"C", R"(["polandball",1,1e300,"active"])"},
      {"C", R"(["polandball",1e300,77,"active"])"},
      {"C", R"(["polandball",0,77,"active"])"},
      {"C", R"(["polandball",100000,77,"active"])"},
      {"C", R"(["polandball",1,0,"active"])"},
      {"C", R"(["polandball",1,100000001,"active"])"},
      {"C", R"(["atlantisball",1,77,"active"])"},
      {"C", R"(["",1,77,"active"])"},
      {"C", R"([null,1,77,"active"])"},
      {"C", R"(["polandball",1,ME,"active"])"},
      {"C", R"(["polandball",1,77,"invite"])"},
      {"C", R"(["polandball",1,77,"confirm",[12,9,4,7,2]])"},
      {"C", R"(["polandball",1,77,"hello"])"},
      {"C", R"(["polandball",1,77,"active",5])"},
      {"C", R"(["polandball",1,77])"},
      {"C", R"([])"},
      {"C", R"(["polandball",1,77,"active"] trailing)"},
      {"C", std::string("[\"polandball\",1,77,\"act\xff\xfe\"]")},
      {"O", R"(["polandball",1,77,"active"])"},
      {"O", R"(["polandball",1,77,"inactive"])"},
      {"O", R"(["polandball",1,ME,"invite"])"},
      {"O", R"(["polandball",1,77,"invite",[12,9,4,7,2]])"},
      {"O", R"(["polandball",1,77,"confirm",[12,9,4,7,2]])"},  // nobody was confirmed
      {"O", R"(["polandball",1,77,"confirm",ME])"},
      {"O", R"(["polandball",1,77,"invite",{}])"},
  };
}

TEST_F(OnlineTest, HostileMessagesListNothingAndStartNothing) {
  RawClient raw(broker_.port());
  ASSERT_TRUE(raw.ok());
  // Left on the channels before anyone came: retained, and so never news.
  const int me = 4242;
  // Set before entering, because the retained invitation has to lie on the game's own channel
  // before the lobby subscribes to it. The check after entry makes sure that the lobby kept this
  // number; otherwise the messages below would go to a channel nobody listens on.
  game().deviceID = me;
  ASSERT_TRUE(raw.publish("lobby-battle", R"(["polandball",1,88,"active"])", true));
  ASSERT_TRUE(raw.publish(bv::lobbyChannelOf(me), R"(["polandball",1,89,"invite"])", true));

  enterGameLobby();
  ASSERT_EQ(game().deviceID, me);
  for (const Hostile& h : hostileTable()) {
    std::string channel = h.where[0] == 'C' ? "lobby-battle" : bv::lobbyChannelOf(me);
    // The failure text is cut to 60 characters, as one payload is over a mebibyte long.
    ASSERT_TRUE(raw.publish(channel, withId(h.payload, me))) << h.payload.substr(0, 60);
  }
  // 10,000 rooms that do exist: 50 are listed, each answered once.
  Spy spy;
  // The spy starts after the lobby was entered, so the announcement made on entry is not among the
  // 50 answers counted at the end.
  ASSERT_TRUE(spy.listen("lobby-battle"));
  // The ids run from 20000 to 29999 and so never meet 77, 88, 89, 99 or the game's own 4242.
  for (int i = 0; i < 10000; ++i)
    ASSERT_TRUE(raw.publish("lobby-battle",
                            "[\"polandball\",1," + std::to_string(20000 + i) + ",\"active\"]",
                            false, i % 500 == 499));
  ASSERT_TRUE(raw.flush());
  // A sentinel on the own channel: once it is in, everything before it is.
  ASSERT_TRUE(raw.publish(bv::lobbyChannelOf(me), R"(["polandball",2,99,"invite"])"));
  // The limit is a minute instead of the usual five seconds, since the whole flood has to be
  // worked through before the sentinel's turn comes.
  ASSERT_TRUE(waitFor([&] { return listed(game().aInvites, 99); }, 60000));
  EXPECT_EQ(game().aRooms.size(), 50u);
  // Rooms are kept in order of arrival and the first 50 win. A hostile row that had been accepted
  // would have come before the flood and would stand here in place of 20000.
  EXPECT_EQ(game().aRooms.front().id, 20000);
  EXPECT_FALSE(listed(game().aRooms, 77));
  EXPECT_FALSE(listed(game().aRooms, 88));
  EXPECT_FALSE(listed(game().aInvites, 89));
  // Counting the whole list also catches an accepted row whose sender isn't 77, such as the game's
  // own number.
  EXPECT_EQ(game().aInvites.size(), 1u) << "only the sentinel";
  // Invitations are capped the same way.
  for (int i = 0; i < 60; ++i)
    ASSERT_TRUE(raw.publish(bv::lobbyChannelOf(me),
                            "[\"polandball\",1," + std::to_string(40000 + i) + ",\"invite\"]",
                            false, false));
  ASSERT_TRUE(raw.flush());
  // The sentinel already holds one of the 50 places, so 49 of these 60 invitations fit and 11 are
  // dropped. The size is checked again after a pause, because reaching 50 doesn't yet show that it
  // stops there.
  ASSERT_TRUE(waitFor([&] { return game().aInvites.size() == 50; }));
  settle();
  EXPECT_EQ(game().aInvites.size(), 50u);
  EXPECT_FALSE(battleStarted());
  EXPECT_TRUE(showsText("Fast Battle Online Lobby"));
  const std::string answer = saying(game(), "active");
  // The result is ignored on purpose: this only gives the answers time to arrive. The exact count
  // after the pause decides, and it fails on too few as well as on too many.
  waitFor([&] { return spy.count(answer) >= 50; });
  settle();
  EXPECT_EQ(spy.count(answer), 50)
      << "one answer per listed room, none for the rest";
}

TEST_F(OnlineTest, ConfirmsFromStrangersBadSizesAndReplaysAreDropped) {
  RawClient raw(broker_.port());
  enterGameLobby();
  const int me = game().deviceID;
  const std::string own = bv::lobbyChannelOf(me);

  // As a host: the inviter 500 is confirmed; only its well-formed answer counts.
  ASSERT_TRUE(raw.publish(own, R"(["russiaball",2,500,"invite"])"));
  ASSERT_TRUE(raw.publish(own, R"(["russiaball",2,501,"invite"])"));
  ASSERT_TRUE(waitFor([&] { return game().aInvites.size() == 2; }));
  // Only 500 is accepted. 501 stays a mere inviter, so its confirm below, correct in form, can be
  // refused only for its sender.
  bv::acceptInvite(game(), 500);
  ASSERT_EQ(game().phase, LobbyPhase::Confirming);
  for (const char* bad : {R"(["russiaball",2,501,"confirm",[12,9,4,7,2]])",
                          R"(["russiaball",2,500,"confirm",[0,9,4,7,2]])",
                          R"(["russiaball",2,500,"confirm",[1000000000,9,4,7,2]])",
                          R"(["russiaball",2,500,"confirm",[12,9,4,7]])",
                          R"(["russiaball",2,500,"confirm",[12,9,4,7,2,1]])",
                          R"(["russiaball",2,500,"confirm",[12,9,4,7,11]])",
                          R"(["russiaball",2,500,"confirm",[12.0,9,4,7,2]])",
                          R"(["russiaball",2,500,"confirm",["12",9,4,7,2]])",
                          R"(["russiaball",2,500,"confirm",ME])",
                          R"(["russiaball",2,500,"confirm"])"})
    ASSERT_TRUE(raw.publish(own, withId(bad, me)));
  // A dropped message leaves no sign to wait for, so the test lets some time pass and then looks
  // for unchanged state.
  settle();
  EXPECT_EQ(game().phase, LobbyPhase::Confirming);
  EXPECT_FALSE(battleStarted());

  // The ten refused messages must not have used up the wait: the same sender's proper answer still
  // starts the battle.
  ASSERT_TRUE(raw.publish(own, R"(["russiaball",2,500,"confirm",[12,9,4,7,2]])"));
  ASSERT_TRUE(waitFor([] { return battleStarted(); }));
  // Column 11 is the second side, and row r takes the size at index r - 1: row 1 gets 12 and row 3
  // gets 4.
  EXPECT_EQ(G().battle->cell(1, 11)->count, 12);
  EXPECT_EQ(G().battle->cell(3, 11)->count, 4);
  // The replay carries different sizes but the same sender. An unchanged serial shows that no
  // battle was built again, which the number of heroes alone might not tell.
  const int serial = G().battleSerial;
  // Replayed after the match: nothing.
  ASSERT_TRUE(raw.publish(own, R"(["russiaball",2,500,"confirm",[15,15,10,10,10]])"));
  settle();
  EXPECT_EQ(G().battleSerial, serial);
  EXPECT_EQ(G().heroes_.size(), 2u);
}

TEST_F(OnlineTest, AnInviterAnswersOnlyItsHostsConfirmAddressedToIt) {
  RawClient raw(broker_.port());
  Spy spy;
  // No lobby runs as device 600; the raw client plays the host. The spy must be on that channel
  // before the invitation goes out, or it would miss it.
  ASSERT_TRUE(spy.listen(bv::lobbyChannelOf(600)));
  enterGameLobby();
  const int me = game().deviceID;
  // The commas on both sides matter. A sender's id stands between two commas, while in the
  // stranger's confirm the same number comes last, before a bracket. So those confirms are not
  // taken for the game's own messages.
  std::string mine = ",";  // the game's own device id in a message
  mine += std::to_string(me);
  mine += ",";
  ASSERT_TRUE(raw.publish("lobby-battle", R"(["russiaball",2,600,"active"])"));
  ASSERT_TRUE(waitFor([&] { return listed(game().aRooms, 600); }));
  bv::sendInvite(game(), 600);
  // What the game says on the host's channel (the spy hears the stranger too).
  auto fromGame = [&] {
    std::vector<std::string> out;
    for (const auto& h : spy.heard)
      if (h.find(mine) != std::string::npos) out.push_back(h);
    return out;
  };
  ASSERT_TRUE(waitFor([&] { return fromGame().size() == 1; }));  // the invitation
  const std::string host = bv::lobbyChannelOf(600);
  // Each of these fails in one way: another inviter's number, another sender, the wrong kind,
  // sizes where the inviter's number belongs, or nothing there at all.
  for (const char* bad : {R"(["russiaball",2,600,"confirm",12345])",  // for another inviter
                          R"(["russiaball",2,601,"confirm",ME])",     // not the host
                          R"(["russiaball",2,600,"invite"])",
                          R"(["russiaball",2,600,"confirm",[12,9,4,7,2]])",
                          R"(["russiaball",2,600,"confirm"])"})
    ASSERT_TRUE(raw.publish(host, withId(bad, me)));
  settle();
  EXPECT_EQ(game().phase, LobbyPhase::Inviting);
  // Still just the invitation: none of the refused messages drew an answer.
  EXPECT_EQ(fromGame().size(), 1u);

  ASSERT_TRUE(raw.publish(host, withId(R"(["russiaball",2,600,"confirm",ME])", me)));
  ASSERT_TRUE(waitFor([] { return battleStarted(); }));
  ASSERT_TRUE(waitFor([&] { return fromGame().size() == 2; }));
  // Entry 0 is the invitation and entry 1 the answer. It is read with the lobby's own parser as a
  // message on device 600's channel, so it has to pass the checks a real host would make.
  const auto answer = bv::readLobbyMessage(
      fromGame()[1], bv::LobbyChannel::Own,
      {&game().countries, (int)bv::tables().heroes__.size(), 600});
  ASSERT_TRUE(answer && answer->sizes) << fromGame()[1];
  EXPECT_EQ(answer->id, me);
  // The inviter's battle must use the very sizes it sent. One cell is taken from each side, as
  // both sides share them: the first size in row 1, the second in row 2.
  EXPECT_EQ(G().battle->cell(1, 1)->count, (*answer->sizes)[0]);
  EXPECT_EQ(G().battle->cell(2, 11)->count, (*answer->sizes)[1]);
  // A second confirm after the match: no second answer, no second battle.
  ASSERT_TRUE(raw.publish(host, withId(R"(["russiaball",2,600,"confirm",ME])", me)));
  settle();
  EXPECT_EQ(fromGame().size(), 2u);
  EXPECT_EQ(G().heroes_.size(), 2u);
}

// The broker down at entry or going away in the lobby: three tries 1, 2 and
// 4 s apart, each with its console line, then "No connection."; the exit
// still works and a later visit subscribes again.
TEST_F(OnlineTest, WithoutTheBrokerThreeTriesThenNoConnection) {
  for (bool downAtEntry : {true, false}) {
    SCOPED_TRACE(downAtEntry ? "down at entry" : "lost in the lobby");
    // Without this the second pass would find the first pass's lines, and both the "not yet"
    // checks and the count of three would fail.
    eng::clearLog();
    if (downAtEntry) {
      broker_.stop();
      // The steps of enterGameLobby are written out here because that helper waits for the lobby
      // to listen, which can't happen while the broker is down.
      bv::G().arrows[5] = 1;
      bv::onlineBattle();
      tap(458, 22);
    } else {
      enterGameLobby();
      broker_.stop();
    }
    for (int n = 1; n <= 3; ++n) {
      ASSERT_TRUE(waitFor([] { return game().retrying; })) << "try " << n;
      EXPECT_TRUE(showsText(bv::lobbyTryLine(n))) << "the lobby shows the try";
      // Stops one millisecond short of the delay, so that the next step shows the line appears at
      // exactly 1000, 2000 or 4000 ms.
      advance(n == 1 ? 999 : n == 2 ? 1999 : 3999);
      EXPECT_FALSE(logHas("Can't establish connection. Try #" + std::to_string(n) + "/3."));
      advance(1);
      EXPECT_TRUE(logHas("Can't establish connection. Try #" + std::to_string(n) + "/3."));
    }
    ASSERT_TRUE(waitFor([] { return game().noConnection; }));
    EXPECT_TRUE(showsText("No connection."));
    // Longer than any of the delays, so a fourth try would have left its line by now.
    advance(10000);
    int lines = 0;
    // rfind with position 0 matches only at the start of the line, and each match adds one.
    for (const auto& l : eng::logLines()) lines += l.rfind("Can't establish connection.", 0) == 0;
    EXPECT_EQ(lines, 3);

    tap(22, 22);
    EXPECT_TRUE(showsText("Tier"));
    ASSERT_TRUE(broker_.start());
    tap(458, 22);
    ASSERT_TRUE(waitFor([] { return game().listening; })) << "a new visit subscribes again";
    EXPECT_FALSE(showsText("No connection."));
    Peer& b = addPeer("russiaball");
    EXPECT_TRUE(waitFor([&] { return listed(game().aRooms, b.id()); }));
    // The peer says goodbye before it is destroyed. The reference b points into peers_ and is dead
    // after the clear.
    bv::lobbyLeave(b.lb, true);
    peers_.clear();
    // Back to the setup screen, where the next pass begins.
    tap(22, 22);
  }
}

TEST_F(OnlineTest, TheBrokerComingBackInTimeRestoresTheLobby) {
  enterGameLobby();
  broker_.stop();
  ASSERT_TRUE(waitFor([] { return game().retrying; }));
  ASSERT_TRUE(broker_.start());
  // The first delay runs out here, and this try finds the broker up again.
  advance(1000);
  ASSERT_TRUE(waitFor([] { return game().listening; }));
  // A success clears the count, so the try just made is not held against a later loss.
  EXPECT_EQ(game().tries, 0);
  Peer& b = addPeer("russiaball");
  // Listing in both directions shows that the restored lobby both hears and is heard.
  EXPECT_TRUE(waitFor([&] { return listed(game().aRooms, b.id()) && listed(b.lb.aRooms, game().deviceID); }));
}

}  // namespace
}  // namespace bvt
