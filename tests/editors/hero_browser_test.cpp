// The hero browser and the delete confirmation.
#include "editors/hero_fixture.h"

namespace {

using bvt::heroRow;
using bvt::json;
using bv::G;

class HeroBrowserTest : public bvt::HeroEditorTest {
 protected:
  void showPosition(int pos) {
    G().hcc.pos = pos;
    bv::heroCreator0();
  }
  // The browser's two arrows below the picture.
  std::vector<bvt::Shown> browseArrows() { return arrowsAt(212); }
};

TEST_F(HeroBrowserTest, OffersEditAndDeleteOnlyForThePlayersRowsAndDimsTheEnds) {
  writeHeroes({heroRow("Ada", countries()[0], 1, {}, 10, 8, 5),
               heroRow("Bo", countries()[1], 5, {2}, 9, 9, 7)});
  openBrowser();
  ASSERT_TRUE(browserShown());
  EXPECT_FALSE(bvt::showsText("Ada"));  // names are not shown
  struct Case {
    int pos;
    bool own, leftDim, rightDim;
  };
  const int last = B() + 1;
  const Case cases[] = {{0, false, true, false},
                        {B() - 1, false, false, false},
                        {B(), true, false, false},
                        {last, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.pos));
    showPosition(c.pos);
    EXPECT_EQ(bvt::showsText("Edit"), c.own);
    EXPECT_EQ(bvt::showsText("Delete"), c.own);
    auto a = browseArrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_FLOAT_EQ(a[0].alpha, c.leftDim ? 0.5f : 1.0f);
    EXPECT_FLOAT_EQ(a[1].alpha, c.rightDim ? 0.5f : 1.0f);
    // A dimmed arrow does nothing; a live one steps by one.
    bvt::tap(a[1].x, a[1].y);
    EXPECT_EQ(G().hcc.pos, c.rightDim ? c.pos : c.pos + 1);
    showPosition(c.pos);
    a = browseArrows();
    bvt::tap(a[0].x, a[0].y);
    EXPECT_EQ(G().hcc.pos, c.leftDim ? c.pos : c.pos - 1);
  }
  // A position without a hero shows the first.
  showPosition(last + 5);
  EXPECT_EQ(G().hcc.pos, 0);
  EXPECT_FALSE(bvt::showsText("Edit"));
}

TEST_F(HeroBrowserTest, StatsAreColouredByClassAndThePictureFollowsTheMountsOrder) {
  const auto c = countries();
  writeHeroes({heroRow("Ada", c[0], 1, {1, 3}, 15, 9, 8), heroRow("Bo", c[1], 5, {2}, 4, 5, 14)});
  openBrowser();
  struct Stat {
    int pos;
    const char* label;
    const char* value;
    eng::Color colour;
  };
  const eng::Color magenta{1, 0, 1}, green{0, 1, 0}, yellow{1, 1, 0}, red{1, 0, 0};
  const Stat stats[] = {{B(), "Attack", "15", magenta},    {B(), "Defense", "9", green},
                        {B(), "Inteligence", "8", yellow}, {B() + 1, "Attack", "4", red},
                        {B() + 1, "Defense", "5", yellow}, {B() + 1, "Inteligence", "14", green}};
  for (const Stat& s : stats) {
    SCOPED_TRACE(std::string(s.label) + " " + s.value);
    showPosition(s.pos);
    const bvt::Shown* label = bvt::findText(s.label);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->obj.textSize(), 20);
    std::optional<bvt::Shown> value;
    for (const auto& t : bvt::texts())
      if (t.text == s.value && t.y > label->y && t.y < label->y + 30) value = t;
    ASSERT_TRUE(value.has_value());
    EXPECT_FLOAT_EQ(value->obj.textSize(), 16);
    eng::Color f = value->obj.fill();
    EXPECT_EQ(std::make_tuple(f.r, f.g, f.b), std::make_tuple(s.colour.r, s.colour.g, s.colour.b));
  }
  // Mount 1 is drawn under the rider, mount 5 over it; overlays come last.
  showPosition(B());
  EXPECT_EQ(pictureOrder(), (std::vector<std::string>{"img/horses/1.png", "img/countries/" + c[0] + "/1.png",
                                                      "img/attributes/1.png", "img/attributes/3.png"}));
  showPosition(B() + 1);
  EXPECT_EQ(pictureOrder(), (std::vector<std::string>{"img/countries/" + c[1] + "/1.png",
                                                      "img/horses/5.png", "img/attributes/2.png"}));
}

TEST_F(HeroBrowserTest, DeleteAsksByNameAndPositionAndCancelKeepsTheFile) {
  const auto c = countries();
  // Named like the first built-in hero: told apart by its position.
  const auto& brit = bv::tables().heroes__[0];
  json rows = {heroRow(brit.name, brit.country, brit.horse, brit.attr, brit.att, brit.def, brit.intel),
               heroRow("Bo", c[1], 2, {}, 9, 9, 7)};
  writeHeroes(rows.get<std::vector<json>>());
  openBrowser();
  EXPECT_FALSE(bvt::showsText("Delete"));  // the built-in one
  showPosition(B());
  tapText("Delete");
  ASSERT_TRUE(bvt::showsText("Hero Deleting"));
  EXPECT_TRUE(bvt::showsText("Are you sure that you want to delete " + brit.name + " [" +
                             std::to_string(B() + 1) + "]?"));
  EXPECT_FLOAT_EQ(bvt::findText("Cancel")->obj.textSize(), 22);
  tapText("Cancel");
  EXPECT_TRUE(browserShown());
  EXPECT_EQ(storedHeroes(), rows);

  tapText("Delete");
  tapText("Yes");
  bvt::advance(5);
  EXPECT_EQ(storedHeroes(), json::array({rows[1]}));
  ASSERT_EQ((int)G().heroes.size(), B() + 1);
  EXPECT_EQ(G().heroes[0], brit);
  // The browser shows the hero that moved into the deleted position.
  EXPECT_EQ(G().hcc.pos, B());
  EXPECT_EQ(pictureOrder().front(), "img/horses/2.png");
  EXPECT_TRUE(bvt::showsText("Delete"));
}

TEST_F(HeroBrowserTest, BrowsePositionAfterADeleteMatchesTheHeroShown) {
  const auto c = countries();
  writeHeroes({heroRow("A", c[0], 1, {}, 10, 5, 5), heroRow("B", c[1], 2, {}, 10, 5, 5),
               heroRow("C", c[2], 3, {}, 10, 5, 5)});
  openBrowser();
  showPosition(B() + 1);
  tapText("Delete");
  tapText("Yes");
  bvt::advance(5);
  EXPECT_EQ(G().hcc.pos, B() + 1);
  EXPECT_EQ(pictureOrder().front(), "img/horses/3.png");  // C moved in
  auto a = browseArrows();
  EXPECT_FLOAT_EQ(a[1].alpha, 0.5f);  // C is now the last
  bvt::tap(a[0].x, a[0].y);
  EXPECT_EQ(pictureOrder().front(), "img/horses/1.png");  // A, one step back

  // The last one deleted: the first hero is shown, and browsing starts there.
  showPosition(B() + 1);
  tapText("Delete");
  tapText("Yes");
  bvt::advance(5);
  EXPECT_EQ(G().hcc.pos, 0);
  EXPECT_EQ(pictureOrder()[1], "img/countries/" + bv::tables().heroes__[0].country + "/1.png");
  EXPECT_FLOAT_EQ(browseArrows()[0].alpha, 0.5f);
}

TEST_F(HeroBrowserTest, YesActsOnceAndTheBackKeyInsideItsDeferralLeavesTheFileWhole) {
  const auto c = countries();
  json rows = {heroRow("A", c[0], 1, {}, 10, 5, 5), heroRow("B", c[1], 2, {}, 10, 5, 5),
               heroRow("C", c[2], 3, {}, 10, 5, 5)};
  writeHeroes(rows.get<std::vector<json>>());
  openBrowser();
  // Two taps on "Yes" before the deferral ends delete one hero.
  showPosition(B());
  tapText("Delete");
  const bvt::Shown* yes = bvt::findText("Yes");
  ASSERT_NE(yes, nullptr);
  bvt::tap(yes->x, yes->y);
  bvt::tap(yes->x, yes->y);
  bvt::advance(5);
  EXPECT_EQ(storedHeroes(), json::array({rows[1], rows[2]}));

  // The back key between "Yes" and its deferral: the menu, the file untouched.
  const std::string before = bvt::readDoc("heroes");
  showPosition(B());
  tapText("Delete");
  tapText("Yes");
  bvt::back();
  bvt::advance(50);
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(bvt::readDoc("heroes"), before);
  // And once the deferral has run, the delete is whole.
  tapText("Hero Editor");
  showPosition(B());
  tapText("Delete");
  tapText("Yes");
  bvt::advance(5);
  bvt::back();
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(storedHeroes(), json::array({rows[2]}));
  EXPECT_EQ((int)G().heroes.size(), B() + 1);
}

TEST_F(HeroBrowserTest, AVeryLongNameInTheQuestionDrawsWithinTheScreen) {
  std::string name;
  for (int i = 0; i < 10000; ++i) name += i % 2 ? "\xc3\xa9" : "w";  // multi-byte characters too
  writeHeroes({heroRow(name, countries()[0], 1, {}, 10, 5, 5)});
  openBrowser();
  showPosition(B());
  tapText("Delete");
  std::optional<bvt::Shown> q;
  for (const auto& t : bvt::texts())
    if (t.text.rfind("Are you sure", 0) == 0) q = t;
  ASSERT_TRUE(q.has_value());
  EXPECT_LE(q->obj.contentWidth(), 480);
  EXPECT_NO_THROW(json(q->text).dump());  // shortened on a character boundary
  EXPECT_NE(q->text.find(" [" + std::to_string(B() + 1) + "]?"), std::string::npos);
  EXPECT_TRUE(eng::renderFrame());
  tapText("Yes");
  bvt::advance(5);
  EXPECT_EQ(storedHeroes(), json::array());
}

}  // namespace
