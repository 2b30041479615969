// Record converters: the written JSON forms, and readers that refuse a wrong
// shape instead of guessing.
#include <gtest/gtest.h>

#include "game/core/storage.h"
#include "game/data/tables.h"

namespace {

using bv::json;

// Takes the first row of the country table, so the tests follow the game data instead of fixing a
// name. The table must not be empty.
std::string knownCountry() { return bv::tables().countries.front().first; }

// One value that is not a number refuses the whole record, while an unfamiliar key such as Extra
// is kept. An empty list counts as an empty record, but a list with entries does not.
TEST(SettingsConverter, ReadsNumbersOnlyAndKeepsMissingKeysMissing) {
  struct Case {
    // This member hides the json type inside Case only; json::parse in the loop below still names
    // the type.
    const char* json;
    std::optional<bv::SettingsRecord> want;
  } cases[] = {
      {"{}", bv::SettingsRecord{}},
      {"[]", bv::SettingsRecord{}},
      {R"({"Sounds":0})", bv::SettingsRecord{{"Sounds", 0}}},
      {R"({"Music":1,"Tutorial":26.0,"Extra":3})",
       bv::SettingsRecord{{"Music", 1}, {"Tutorial", 26}, {"Extra", 3}}},
      {R"({"Music":0.5})", bv::SettingsRecord{{"Music", 0.5}}},
      {R"({"Music":"1"})", std::nullopt},
      {R"({"Music":true})", std::nullopt},
      {R"({"Music":null})", std::nullopt},
      {"[1,0,1,26]", std::nullopt},
      {"26", std::nullopt},
      {R"("cfg")", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(bv::settingsFromJson(json::parse(c.json)), c.want) << c.json;

  bv::SettingsRecord r{{"Music", 1}, {"Sounds", 0}, {"Vibrations", 1}, {"Tutorial", 26}};
  // The keys come out in alphabetical order, Tutorial before Vibrations, and whole values without
  // a fraction, although the record can also hold 0.5.
  EXPECT_EQ(bv::toJson(r).dump(), R"({"Music":1,"Sounds":0,"Tutorial":26,"Vibrations":1})");
  EXPECT_EQ(bv::settingsFromJson(bv::toJson(r)), r);
}

// Sizes and the last value may arrive as numbers or as numeric text, with blanks around it
// allowed: " 60\n" reads as 60. Empty text, trailing letters and "nan" refuse the whole record. An
// empty list or record gives the defaults, where the last value is 1 and not 0.
TEST(NewsConverter, ReadsNumericTextsAndRefusesOthers) {
  struct Case {
    const char* json;
    std::optional<bv::NewsRecord> want;
  } cases[] = {
      {R"(["Hello","https://x.example/",240,60,0.8])",
       bv::NewsRecord{"Hello", "https://x.example/", 240, 60, 0.8}},
      {R"(["Hello","l","240"," 60\n","0.8"])", bv::NewsRecord{"Hello", "l", 240, 60, 0.8}},
      {"[]", bv::NewsRecord{"", "", 0, 0, 1}},
      {"{}", bv::NewsRecord{"", "", 0, 0, 1}},
      {R"(["a","b","left",60,1])", std::nullopt},
      {R"(["a","b","",60,1])", std::nullopt},
      {R"(["a","b","12px",60,1])", std::nullopt},
      {R"(["a","b",1,2,"nan"])", std::nullopt},
      {R"([5,"b",1,2,1])", std::nullopt},
      {R"({"text":"a"})", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(bv::newsFromJson(json::parse(c.json)), c.want) << c.json;
  // Numbers are written as numbers even though the reader also takes text, and a line break in the
  // message is escaped.
  EXPECT_EQ(bv::toJson(bv::NewsRecord{"a\nb", "l", 240, 60, 0.8}).dump(),
            R"(["a\nb","l",240,60,0.8])");
}

// This reader is strict: a bad field refuses the hero. Repairing such rows so that they keep their
// place is the work of bv::reloadHeroes, which catalogue_test.cpp covers.
TEST(HeroConverter, ChecksCountriesAndStats) {
  const std::string c = knownCountry();
  bv::HeroType h{"Olaf", c, 3, {1, 4}, 7, 5, 6, std::nullopt};
  json j = bv::toJson(h);
  // With no value in allowed, the key is left out altogether instead of being written as null.
  EXPECT_EQ(j, json::parse(R"({"name":"Olaf","country":")" + c +
                           R"(","horse":3,"attr":[1,4],"att":7,"def":5,"int":6})"));
  EXPECT_EQ(bv::heroTypeFromJson(j), h);

  // Copies the good record and changes a single key, so a refusal can only come from that key.
  auto with = [&](const char* key, json v) {
    json r = j;
    r[key] = v;
    return r;
  };
  auto without = [&](const char* key) {
    json r = j;
    r.erase(key);
    return r;
  };
  struct Bad {
    const char* what;
    // Here json is the type, and each row is built before the loop runs, from the valid record j
    // where it is a record at all.
    json row;
  } bad[] = {
      {"unknown country", with("country", "nowhereball")},
      {"unknown allowed", with("allowed", "nowhereball")},
      {"horse out of range", with("horse", 9)},
      {"stat not a number", with("att", "7")},
      {"stat not whole", with("def", 5.5)},
      {"no int", without("int")},
      {"no name", without("name")},
      {"attr not a list", with("attr", "1,4")},
      {"a list, not a record", json::array({"Olaf", c, 3})},
  };
  for (const auto& b : bad) EXPECT_FALSE(bv::heroTypeFromJson(b.row).has_value()) << b.what;

  // Naming a known country in allowed is accepted, which shows that the refusal above was about
  // the name and not the key.
  auto allowed = bv::heroTypeFromJson(with("allowed", c));
  ASSERT_TRUE(allowed.has_value());
  EXPECT_EQ(allowed->allowed, c);
  // Overlay ids: only pictures the game has (the editor's 1 to 5 and those the
  // built-in heroes wear); anything else is left out before it makes a path.
  int builtInOverlay = 0;
  // Ends with the last overlay id above 5 that a built-in hero wears, taken from the tables so
  // that the test follows the game data.
  for (const auto& row : bv::tables().heroes__)
    for (int a : row.attr)
      if (a > 5) builtInOverlay = a;
  // Without such an id, the list below would never try the second source of valid overlays.
  ASSERT_NE(builtInOverlay, 0);
  // Bad ids are dropped one by one and do not refuse the hero, unlike an attr that is no list. Of
  // these, 1 stays, 3.0 counts as whole and stays as 3, and the built-in id stays; 2.5, the text
  // and the unknown numbers go.
  auto attrs = bv::heroTypeFromJson(with(
      "attr", json::parse(R"([1,2.5,-3,0,20000000,"x",7,6000000,3.0,)" +
                          std::to_string(builtInOverlay) + "]")));
  ASSERT_TRUE(attrs.has_value());
  EXPECT_EQ(attrs->attr, (std::vector<int>{1, 3, builtInOverlay}));

  // Every built-in row passes the same checks unchanged.
  for (const auto& row : bv::tables().heroes__)
    EXPECT_EQ(bv::heroTypeFromJson(bv::toJson(row)), row) << row.name;
}

// Two kinds of failure are kept apart. A cell that is no list, is too short or has a code that is
// not a number is refused. A readable cell with a bad part falls back instead: ground 9 becomes 1,
// and an object that cannot do without its data becomes code 0 while the owner stays. Codes 3 and
// 9 keep their object and lose only the data.
TEST(MapCellConverter, ReadsEachObjectInItsOwnForm) {
  const std::string c = knownCountry();
  // The fields are country, tier, btype, amount and difficulty, in the order of the army row
  // below.
  bv::WildArmy wild{c, 4, 2, 35, 1};
  struct Case {
    std::string json;
    // Nothing means that the cell is refused outright; a repaired cell is spelled out in full.
    std::optional<bv::MapCell> want;
  } cases[] = {
      {R"([1,0,0,{"cityid":0}])", bv::MapCell::fresh()},
      {"[2,0,1,2,null,1]", bv::MapCell{2, 0, 1, 2.0, std::nullopt, 1}},
      {"[3,0,0]", bv::MapCell{3, 0, 0, {}, std::nullopt, std::nullopt}},
      {"[9,7,0]", bv::MapCell{1, 0, 0, {}, std::nullopt, std::nullopt}},  // out of range
      {"[1,0,4,[3,2,5,1],null,0]", bv::MapCell{1, 0, 4, bv::GameDate{3, 2, 5, 1}, std::nullopt, 0}},
      {"[1,0,4,[9,2,5,1],null,0]", bv::MapCell{1, 0, 0, {}, std::nullopt, 0}},  // bad date
      {R"([1,0,843,{"country":")" + c + R"(","tier":4,"btype":2,"amount":35,"difficulty":1}])",
       bv::MapCell{1, 0, 843, wild, std::nullopt, std::nullopt}},
      {R"([1,0,843,{"country":"nowhereball","tier":4}])",
       bv::MapCell{1, 0, 0, {}, std::nullopt, std::nullopt}},
      {R"([1,0,1,{"cityid":2},null,1])", bv::MapCell{1, 0, 0, bv::CityRef{2}, std::nullopt, 1}},
      // A castle names an owner, any whole number (the map check names one
      // the game has no player for); without one it holds no castle.
      {"[1,0,1,2,null,5]", bv::MapCell{1, 0, 1, 2.0, std::nullopt, 5}},
      {"[1,0,1,2,null,0]", bv::MapCell{1, 0, 1, 2.0, std::nullopt, 0}},
      {"[1,0,1,2]", bv::MapCell{1, 0, 0, 2.0, std::nullopt, std::nullopt}},
      {"[1,0,1,2,null,2.5]", bv::MapCell{1, 0, 0, 2.0, std::nullopt, std::nullopt}},
      {"[1,0,1,2,null,4]", bv::MapCell{1, 0, 1, 2.0, std::nullopt, 4}},
      {"[1,0,10,1,null,12]", bv::MapCell{1, 0, 10, 1.0, std::nullopt, 12}},
      {R"([1,3,0,"junk",null,"x"])", bv::MapCell{1, 3, 0, {}, std::nullopt, std::nullopt}},
      // Object data is a whole number in int range or nothing: the game
      // reads it as an int.
      {"[1,0,3,-7]", bv::MapCell{1, 0, 3, -7.0, std::nullopt, std::nullopt}},
      {"[1,0,3,1e300]", bv::MapCell{1, 0, 3, {}, std::nullopt, std::nullopt}},
      {"[1,0,3,-1e300]", bv::MapCell{1, 0, 3, {}, std::nullopt, std::nullopt}},
      {"[1,0,9,4294967296]", bv::MapCell{1, 0, 9, {}, std::nullopt, std::nullopt}},
      {"[1,0,3,2.5]", bv::MapCell{1, 0, 3, {}, std::nullopt, std::nullopt}},
      {R"([1,0,3,"NaN"])", bv::MapCell{1, 0, 3, {}, std::nullopt, std::nullopt}},
      {"[1,0,3,[[[1]]]]", bv::MapCell{1, 0, 3, {}, std::nullopt, std::nullopt}},
      {"[1,0,0,1e300,null,1]", bv::MapCell{1, 0, 0, {}, std::nullopt, 1}},
      {"[1,0,6,1e300]", bv::MapCell{1, 0, 0, {}, std::nullopt, std::nullopt}},
      {"[1,0,10,4294967296,null,1]", bv::MapCell{1, 0, 0, {}, std::nullopt, 1}},
      {"[1,0]", std::nullopt},
      {R"([1,0,"castle"])", std::nullopt},
      {R"({"ground":1})", std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& k : cases) EXPECT_EQ(bv::mapCellFromJson(json::parse(k.json)), k.want) << k.json;

  // Written forms: gaps as null, nothing after the last present position.
  EXPECT_EQ(bv::toJson(bv::MapCell::fresh()).dump(), R"([1,0,0,{"cityid":0}])");
  // The unused fifth position must be written as null, or the owner would slide into its place
  // when read back.
  EXPECT_EQ(bv::toJson(bv::MapCell{1, 0, 1, 2.0, std::nullopt, 1}).dump(), "[1,0,1,2,null,1]");
  EXPECT_EQ(bv::toJson(bv::MapCell{4, 0, 0, {}, std::nullopt, std::nullopt}).dump(), "[4,0,0]");
  // The army is the one kind of data here written as a record with named fields, so it gets its
  // own trip through writer and reader.
  bv::MapCell army{1, 0, 843, wild, std::nullopt, std::nullopt};
  EXPECT_EQ(bv::mapCellFromJson(bv::toJson(army)), army);
}

TEST(MapCellConverter, ANeutralArmyKeepsItsAmountAndPlaysAnUnknownDifficultyAsOne) {
  // The army a cell holds, nothing when the cell holds none.
  auto army = [](const std::string& fields) -> std::optional<bv::WildArmy> {
    // The extra fields follow the tier directly, so each has to bring its own leading comma. An
    // empty string leaves a row with only country and tier, which still reads as an army.
    auto cell = bv::mapCellFromJson(
        json::parse(R"([1,0,843,{"country":")" + knownCountry() + R"(","tier":2)" + fields + "}]"));
    // A refused army leaves a cell with code 0 and no army data, and std::get would throw on it,
    // so the code is checked first.
    if (!cell || cell->code != 843) return std::nullopt;
    return std::get<bv::WildArmy>(cell->data);
  };
  // Only 1 to 3 are levels of their own. Anything else, whether absent, out of range, fractional
  // or text, plays as 1 and does not cost the cell its army.
  struct Case {
    const char* fields;
    int difficulty;
  } difficulties[] = {{"", 1},
                      {R"(,"difficulty":2)", 2},
                      {R"(,"difficulty":3)", 3},
                      {R"(,"difficulty":-1)", 1},
                      {R"(,"difficulty":0)", 1},
                      {R"(,"difficulty":4)", 1},
                      {R"(,"difficulty":2.5)", 1},
                      {R"(,"difficulty":"hard")", 1}};
  for (const Case& k : difficulties) {
    auto w = army(k.fields);
    ASSERT_TRUE(w.has_value()) << k.fields;
    EXPECT_EQ(w->difficulty, k.difficulty) << k.fields;
  }
  // Whole amounts read as they are, for the map check to judge; others
  // leave no army.
  for (int amount : {0, 4, 1000000000, -5}) {
    auto w = army(",\"amount\":" + std::to_string(amount));
    ASSERT_TRUE(w.has_value()) << amount;
    EXPECT_EQ(w->amount, amount);
  }
  // A broken amount is treated more harshly than a broken difficulty: the army goes. 4294967296 is
  // 2 to the power of 32 and fits no int, and the text "5" is not converted as it would be in the
  // news.
  for (const char* amount : {"2.5", "1e300", "4294967296", "\"5\""})
    EXPECT_FALSE(army(std::string(",\"amount\":") + amount).has_value()) << amount;
}

// A slot's position is its index, so the empty slots 0 and 2 are written as null to keep the
// others in place. After slot 3 nothing follows, since empty slots at the end are not written.
TEST(ArmyConverter, KeepsGapsBetweenSlots) {
  const std::string c = knownCountry();
  bv::Army a;
  a[1] = bv::ArmySlot{c, 2, 5};
  a[3] = bv::ArmySlot{c, 1, 13};
  json j = bv::toJson(a);
  EXPECT_EQ(j, json::parse(R"([null,[")" + c + R"(",2,5],null,[")" + c + R"(",1,13]])"));
  EXPECT_EQ(bv::armyFromJson(j), a);
  // An empty record reads as an army without slots, but a record with keys is refused, as the last
  // bad case shows.
  EXPECT_EQ(bv::armyFromJson(json::object()), bv::Army{});
  // The six nulls fail by their number alone, since null is a valid entry for an empty slot.
  for (const char* bad : {R"([null,["nowhereball",1,1]])", "[1,2,3]", "[null,null,null,null,null,null]",
                          R"({"1":null})"})
    EXPECT_FALSE(bv::armyFromJson(json::parse(bad)).has_value()) << bad;
}

// A 2 by 2 map, columns first: a castle of owner 1 at column 1, row 1 and one of owner 2 at column
// 2, row 2. Only the first has an entry in the city list. An empty mode leaves the third element
// out altogether, which is not the same as passing an empty list.
json smallMap(const std::string& mode) {
  return json::parse(R"([[[[1,0,1,1,null,1],[1,0,0]],[[2,0,0],[1,0,1,2,null,2]]],)"
                     R"([{"owner":1,"cityid":1,"country":"polandball","buildings":["1","m"],)"
                     R"("buyable":[8,6,5,3,1]}])" +
                     (mode.empty() ? "" : "," + mode) + "]");
}

// The reader takes a map whole or not at all: one cell or city that cannot be read refuses the
// file, and the grid must be a full rectangle. The data inside a readable cell is still repaired
// by the cell reader.
TEST(MapFileConverter, RefusesWrongShapes) {
  json tooWide = json::array();
  // Makes 65 columns, one more than the limit, each holding a single good cell.
  for (int x = 0; x < 65; ++x) tooWide.push_back(json::array({json::array({1, 0, 0})}));
  struct Case {
    const char* what;
    json map;
  } cases[] = {
      {"not a list", json::object({{"grid", 1}})},
      {"no grid", json::array()},
      {"empty grid", json::parse("[[],[],[1,[0,0]]]")},
      {"empty column", json::parse("[[[]],[]]")},
      {"columns of unequal length", json::parse("[[[[1,0,0],[1,0,0]],[[1,0,0]]]]")},
      {"a column that is not a list", json::parse("[[[[1,0,0]],5]]")},
      {"a missing cell", json::parse("[[[[1,0,0],null]]]")},
      {"a broken cell", json::parse("[[[[1,0,0],[1]]]]")},
      {"cities not a list", json::parse(R"([[[[1,0,0]]],"cities"])")},
      {"a broken city", json::parse(R"([[[[1,0,0]]],[{"cityid":1}]])")},
      {"a city without an owner", json::parse(R"([[[[1,0,0]]],[{"owner":null,"cityid":1}]])")},
      {"a city's stock not whole", json::parse(R"([[[[1,0,0]]],[{"owner":1,"cityid":1,"buyable":[0.5]}]])")},
      {"a city's stock beyond numbers", json::parse(R"([[[[1,0,0]]],[{"owner":1,"cityid":1,"buyable":[1e300]}]])")},
      {"more than 64 columns", json::array({tooWide})},
  };
  for (const auto& c : cases) EXPECT_FALSE(bv::mapFileFromJson(c.map).has_value()) << c.what;
}

// A mode that cannot be played falls back without refusing the map. A base outside the grid, or
// none where the mode needs one, resets everything to {1, 0, 0}; an unknown mode becomes 1 but
// keeps its valid base, so [7,[1,1]] gives {1, 1, 1}. Mode 2 accepts the base 0, 0.
TEST(MapFileConverter, ReadsModeWithDefaultsAndRoundTrips) {
  struct Case {
    std::string mode;
    bv::MapMode want;
  } cases[] = {
      {"", {1, 0, 0}},                // absent: kill the others
      {"[]", {1, 0, 0}},
      {"[3,[2,1]]", {3, 2, 1}},
      {"[4]", {1, 0, 0}},             // hold game without its base
      {"[2,[0,0]]", {2, 0, 0}},
      {"[3,[5,1]]", {1, 0, 0}},       // base outside the 2 x 2 map
      {"[2,[1,9]]", {1, 0, 0}},
      {"[7,[1,1]]", {1, 1, 1}},       // unknown mode
  };
  for (const auto& c : cases) {
    auto m = bv::mapFileFromJson(smallMap(c.mode));
    ASSERT_TRUE(m.has_value()) << c.mode;
    EXPECT_EQ(m->mode, c.want) << c.mode;
  }
  auto m = bv::mapFileFromJson(smallMap("[3,[2,2]]"));
  ASSERT_TRUE(m.has_value());
  ASSERT_EQ(m->grid.size(), 2u);
  // Index [1][1] is column 2, row 2, the same cell that the mode names as its base counting from
  // 1.
  EXPECT_EQ(m->grid[1][1], (bv::MapCell{1, 0, 1, 2.0, std::nullopt, 2}));
  ASSERT_EQ(m->cities.size(), 1u);
  EXPECT_EQ(m->cities[0].owner, 1);
  EXPECT_EQ(bv::mapFileFromJson(bv::toJson(*m)), m);
  // The written grid matches the source text cell for cell, so saving a map does not reshape its
  // cells.
  EXPECT_EQ(bv::toJson(*m)[0], smallMap("")[0]);

  // A city naming a country the game does not know keeps the default one.
  json unknown = smallMap("");
  // Element 1 of the file is the city list. An unknown country is forgiven here, whereas the hero
  // reader refuses it.
  unknown[1][0]["country"] = "nowhereball";
  auto u = bv::mapFileFromJson(unknown);
  ASSERT_TRUE(u.has_value());
  EXPECT_EQ(u->cities.at(0).country, "polandball");
}

// A sixth position marks the player's own map. It is written only when true, so a built-in entry
// has five, and a reader finding no flag takes it as false.
TEST(MapEntryConverter, OwnFlagOnlyWhenTrue) {
  bv::MapListEntry own{"My map", "desc", "My map", 1, 4, true};
  EXPECT_EQ(bv::toJson(own).dump(), R"(["My map","desc","My map",1,4,true])");
  EXPECT_EQ(bv::mapEntryFromJson(bv::toJson(own)), own);
  bv::MapListEntry builtIn{"Isle", "d", "isle", 1, 4, false};
  EXPECT_EQ(bv::toJson(builtIn).size(), 5u);
  // The number 1 does not count as true: only a real boolean sets the flag, and the entry is still
  // accepted.
  EXPECT_EQ(bv::mapEntryFromJson(json::parse(R"(["a","b","c",1,4,1])"))->own, false);
  // Too few positions, a description that is not text, and a record in place of a list are each
  // refused.
  for (const char* bad : {R"(["a","b"])", R"(["a",2,"c"])", R"({"name":"a"})"})
    EXPECT_FALSE(bv::mapEntryFromJson(json::parse(bad)).has_value()) << bad;
}

}  // namespace
