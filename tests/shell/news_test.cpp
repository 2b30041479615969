// The news feed end to end: a real HTTP server on 127.0.0.1, started by the
// test, serves the document; the main menu then shows (or keeps) the
// announcement.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/services.h"
#include "game/shell/menu.h"
#include "game/core/storage.h"
#include "support/harness.h"
#include "support/local_http_server.h"

namespace {

using LocalServer = bvt::LocalHttpServer;

// The numbers are passed as strings so that a case can put "middle" or nothing in their place. The
// text is inserted without escaping, so a caller has to write "&amp;" itself.
std::string newsDoc(const std::string& x, const std::string& y, const std::string& alpha,
                    const std::string& text = "Hello") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<news>\n  <text>" + text +
         "</text>\n  <link>https://brimvale.example/news</link>\n  <x>" + x + "</x>\n  <y>" + y +
         "</y>\n  <alpha>" + alpha + "</alpha>\n</news>\n";
}

// The stored form is an array of text, link, x, y and alpha. The rejected replies are checked
// against this exact string, so its spacing matters as well.
const char* kOldShort = R"(["Old news","https://old.example/",120,200,1])";

class NewsTest : public bvt::GameTest {
 protected:
  // Starts the game on the full menu with the old announcement stored, and
  // lets the request to the local server complete.
  void startWith(const LocalServer& server) {
    // A failed ASSERT ends this helper but not the test that called it, which then goes on to its
    // own checks.
    ASSERT_TRUE(server.ok());
    bvt::writeDoc("cfg", R"({"Music":1,"Sounds":0,"Vibrations":1,"Tutorial":26})");
    bvt::writeDoc("short", kOldShort);
    // The address has to be set before startGame, because the start is what sends the request. The
    // old announcement is checked before the reply is waited for, which shows that the menu does
    // not wait for the server.
    eng::settings().newsUrl = server.url();
    startGame();
    ASSERT_TRUE(bvt::showsText("Old news"));
    eng::waitHttp(5000);
    bvt::advance(20);
  }
  bool panelWithAlpha(float alpha) {
    // The comparison has a tolerance because 0.8 has no exact binary value.
    for (const auto& i : bvt::images())
      if (i.path.find("gui_320x160_1") != std::string::npos && std::fabs(i.alpha - alpha) < 1e-4)
        return true;
    return false;
  }
};

TEST_F(NewsTest, AWellFormedDocumentBecomesTheAnnouncement) {
  LocalServer server(200, newsDoc("240", "60", "0.8"));
  startWith(server);
  EXPECT_EQ(server.served(), 1);
  // The same five values are checked in memory, in the "short" document and on screen, since a
  // reply has to reach all three.
  EXPECT_EQ(bv::G().shortRec, (bv::NewsRecord{"Hello", "https://brimvale.example/news", 240, 60, 0.8}));
  EXPECT_EQ(bv::loadTable("short"), bv::json::parse(R"(["Hello","https://brimvale.example/news",240,60,0.8])"));
  const bvt::Shown* hello = bvt::findText("Hello");
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->x, 240);
  EXPECT_EQ(hello->y, 60);
  EXPECT_TRUE(panelWithAlpha(0.8f));
  EXPECT_FALSE(bvt::showsText("Old news"));
}

// The field what becomes the name of the test, so it must be unique and made of letters, digits
// and underscores.
struct BadReply {
  const char* what;
  int status;
  std::string body;
  int delayMs;
};

class NewsBadReplyTest : public NewsTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(NewsBadReplyTest, ChangesNothing) {
  const BadReply& c = GetParam();
  // Set before the start so that it applies to the request. The slow case answers after 1500 ms,
  // five times this limit.
  eng::settings().newsTimeoutMs = 300;
  LocalServer server(c.status, c.body, c.delayMs);
  startWith(server);
  // One request proves that the news was asked for, so the unchanged record is due to how the
  // reply was handled.
  EXPECT_EQ(server.requests(), 1);
  EXPECT_EQ(bv::G().shortRec, (bv::NewsRecord{"Old news", "https://old.example/", 120, 200, 1}));
  EXPECT_EQ(bvt::readDoc("short"), kOldShort);
  EXPECT_TRUE(bvt::showsText("Old news"));
  EXPECT_FALSE(bvt::showsText("Hello"));
}

// Most cases spoil one thing in an otherwise usable reply: the status, a number, the count of
// children or the declaration. The one for the size cap is well formed, with a text of 70 * 1024 =
// 71,680 characters.
INSTANTIATE_TEST_SUITE_P(
    Replies, NewsBadReplyTest,
    ::testing::Values(
        BadReply{"malformed", 200, "<?xml?><news><text>Hello</txet><x>1</x></news>", 0},
        BadReply{"no_declaration", 200,
                 "<news><text>Hello</text><l>l</l><x>240</x><y>60</y><a>1</a></news>", 0},
        BadReply{"error_page", 404, newsDoc("240", "60", "1"), 0},
        BadReply{"server_error", 500, newsDoc("240", "60", "1"), 0},
        BadReply{"x_not_a_number", 200, newsDoc("middle", "60", "1"), 0},
        BadReply{"alpha_empty", 200, newsDoc("240", "60", ""), 0},
        BadReply{"four_children", 200, "<?xml?><n><t>Hello</t><l>l</l><x>240</x><y>60</y></n>", 0},
        BadReply{"over_the_size_cap", 200, newsDoc("240", "60", "1", std::string(70 * 1024, 'a')), 0},
        BadReply{"empty", 200, "", 0},
        BadReply{"text_before_the_children", 200,
                 "<?xml?><n>hi<t>Hello</t><l>l</l><x>240</x><y>60</y><a>1</a></n>", 0},
        BadReply{"nested_deep", 200,
                 [] {
                   std::string s = "<?xml?>";
                   // 100,000 elements open inside one another and none is closed, which tests the
                   // depth a parser must cope with.
                   for (int i = 0; i < 100000; ++i) s += "<d>";
                   return s;
                 }(),
                 0},
        BadReply{"binary", 200, std::string("\x00\xff<\x01>\x80", 6), 0},
        BadReply{"slower_than_the_timeout", 200, newsDoc("240", "60", "1"), 1500}),
    [](const ::testing::TestParamInfo<BadReply>& i) { return std::string(i.param.what); });

TEST_F(NewsTest, AZeroPlaceIsStoredButShowsNoPanel) {
  LocalServer server(200, newsDoc("240", "0", "1", "Line one\nline two &amp; more"));
  startWith(server);
  // The line break and the entity are stored as they came: "&amp;" is not turned into "&".
  EXPECT_EQ(bv::G().shortRec.text, "Line one\nline two &amp; more");
  EXPECT_EQ(bv::G().shortRec.y, 0);
  // Index 3 of the stored array is y. The zero replaces the old record, so the old announcement
  // disappears too.
  EXPECT_EQ(bv::loadTable("short").value()[3], 0);
  EXPECT_FALSE(bvt::showsText("Old news"));
  EXPECT_FALSE(bvt::showsText("Line one\nline two &amp; more"));
}

TEST_F(NewsTest, AReplyOffTheMenuIsStoredAndShownAtTheNextMenu) {
  LocalServer server(200, newsDoc("240", "60", "1"));
  ASSERT_TRUE(server.ok());
  bvt::writeDoc("cfg", R"({"Music":1,"Sounds":0,"Vibrations":1,"Tutorial":26})");
  eng::settings().newsUrl = server.url();
  startGame();
  // Clearing the flag and the scene stands in for leaving the menu while the request is still
  // open. The reply may then update the record but must not draw.
  bv::G().menu = 0;  // another screen is up
  eng::clearScene();
  eng::waitHttp(5000);
  bvt::advance(20);
  EXPECT_EQ(bv::G().shortRec.text, "Hello");
  EXPECT_FALSE(bvt::showsText("Hello"));
  bv::menuDs();
  EXPECT_TRUE(bvt::showsText("Hello"));
}

}  // namespace

namespace {
// A huge announcement (60 kB, in one line or in many) draws only what its
// panel can show: the text shrinks and is cut to fit the screen, so the
// menu never rasterises a picture of the whole of it.
TEST_F(NewsTest, AHugeAnnouncementDrawsOnlyWhatItsPanelCanShow) {
  std::string lines;
  while (lines.size() < 60000) lines += "Big news, line " + std::to_string(lines.size()) + "\n";
  // One text has no place to break a line, the other has thousands of breaks, so both width and
  // height are put to the test.
  for (const std::string& text : {std::string(60000, 'N'), lines}) {
    bvt::writeDoc("cfg", R"({"Music":1,"Sounds":0,"Vibrations":1,"Tutorial":26})");
    bvt::writeDoc("short", bv::json::array({text, "https://brimvale.example/", 240, 160, 1}).dump());
    // The announcement comes from the stored record; the test does not wait for a reply from this
    // address.
    eng::settings().newsUrl = "http://127.0.0.1:9/none";
    startGame();
    std::optional<bvt::Shown> shown;
    for (const auto& t : bvt::texts())
      if (t.text.rfind(text.substr(0, 8), 0) == 0) shown = t;
    ASSERT_TRUE(shown.has_value());
    EXPECT_LT(shown->text.size(), 6000u);
    // The panel is 1.15 times as wide and 1.25 times as high as its text and must fit 480x320,
    // with half a unit for rounding. The text itself may thus be about 417 wide and 256 high.
    EXPECT_LE(shown->obj.contentWidth() * 1.15f, 480.5f);
    EXPECT_LE(shown->obj.contentHeight() * 1.25f, 320.5f);
    EXPECT_TRUE(eng::renderFrame("", 2));
    // Gives the second text a fresh fixture. SetUp has to come last, because the framework calls
    // TearDown once more when the test ends.
    TearDown();
    SetUp();
  }
}
}  // namespace
