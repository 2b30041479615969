// Hostile input against the shell: broken stored files, broken news
// documents from a local server, and a monkey on the splash, the welcome
// question and the menu. Every run must end on a working menu, and the
// player's own files must never be lost.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "engine/app.h"
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/shell/menu.h"
#include "game/core/storage.h"
#include "game/data/tables.h"
#include "support/harness.h"
#include "support/local_http_server.h"

namespace fs = std::filesystem;
using bv::json;

namespace {

const char* const kButtons[] = {"Campaign",   "Play Scenario", "Fast Battle",
                                "Map Editor", "Hero Editor",   "Credits!"};
const char* const kDoneCfg = R"({"Music":1,"Sounds":1,"Vibrations":1,"Tutorial":26})";
const char* const kOldShort = R"(["Old news","https://old.example/",120,200,0.7])";

std::string deepArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

std::string megaString() { return "\"" + std::string(1 << 20, 'W') + "\""; }

// Values put in place of any part of a valid record, as raw JSON text (so
// that literals the writer would refuse, like invalid UTF-8, can be built).
struct Hostile {
  std::string name, raw;
  bool heavy = false;  // costly to read: tried at a few positions only
};
std::vector<Hostile> hostileValues() {
  return {{"text", "\"x\""},
          {"1e308", "1e308"},
          {"-1e308", "-1e308"},
          {"1e400", "1e400"},
          {"-0", "-0"},
          {"-1", "-1"},
          {"0", "0"},
          {"0.5", "0.5"},
          {"huge integer", "123456789012345678901234567890"},
          {"below int", "-2147483649"},
          {"null", "null"},
          {"true", "true"},
          {"[]", "[]"},
          {"{}", "{}"},
          {"deep nesting", deepArrays(100000), true},
          {"1 MB text", megaString(), true},
          {"invalid UTF-8", "\"a\xff\xfe\xc3(\xed\xa0\x80z\""},
          {"NUL inside", "\"a\\u0000b\""},
          {"extra keys", R"({"name":"x","zz":[1,{"y":null}],"country":7})"}};
}

struct Mutant {
  std::string what;
  std::string bytes;
};

void allPointers(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
  out.push_back(at);
  if (j.is_array())
    for (size_t i = 0; i < j.size(); ++i) allPointers(j[i], at / i, out);
  else if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) allPointers(it.value(), at / it.key(), out);
}

// How hard to shake one file: a large file gets sampled cuts and positions.
struct Budget {
  size_t cuts = 16, flips = 16, paths = 100, heavyPaths = 4;
};

// Mutations of a valid record: truncations (at every byte of a short file),
// random byte flips, hostile values at the record's positions (all of them,
// or some picked at random in a large file), extra keys and elements.
std::vector<Mutant> mutants(const json& valid, unsigned seed, const Budget& budget) {
  std::mt19937 rng(seed);
  std::vector<Mutant> out;
  const std::string text = valid.dump();
  if (text.size() <= 120) {
    for (size_t cut = 0; cut < text.size(); ++cut)
      out.push_back({"cut at " + std::to_string(cut), text.substr(0, cut)});
  } else {
    for (size_t i = 0; i < budget.cuts; ++i) {
      size_t cut = rng() % text.size();
      out.push_back({"cut at " + std::to_string(cut), text.substr(0, cut)});
    }
  }
  for (size_t i = 0; i < budget.flips; ++i) {
    std::string s = text;
    int flips = 1 + (int)(rng() % 4);
    for (int f = 0; f < flips; ++f) s[rng() % s.size()] = (char)(rng() % 256);
    out.push_back({"byte flips #" + std::to_string(i), s});
  }
  std::vector<json::json_pointer> paths;
  allPointers(valid, json::json_pointer(), paths);
  std::shuffle(paths.begin() + 1, paths.end(), rng);  // the root always stays first
  if (paths.size() > budget.paths) paths.resize(budget.paths);
  const std::string mark = "@@hostile@@";
  for (size_t pi = 0; pi < paths.size(); ++pi)
    for (const auto& [name, raw, heavy] : hostileValues()) {
      if (heavy && pi >= budget.heavyPaths) continue;
      const auto& p = paths[pi];
      json j = valid;
      j[p] = mark;
      std::string s = j.dump();
      s.replace(s.find("\"" + mark + "\""), mark.size() + 2, raw);
      out.push_back({name + " at '" + p.to_string() + "'", s});
    }
  for (const auto& p : paths) {
    json j = valid;
    json& v = j[p];
    if (v.is_object()) v["extra"] = json::array({1, "two", json::object()});
    else if (v.is_array()) v.push_back(json::object({{"extra", 1}}));
    else continue;
    out.push_back({"extra part at '" + p.to_string() + "'", j.dump()});
  }
  return out;
}

using NewsServer = bvt::LocalHttpServer;

// Every run starts from the valid files only: whatever else the last run
// left (backups included) goes. Unchanged valid files stay as they are, so the
// menu's check of the built-in map files is not repeated for every run.
class HostileTest : public bvt::GameTest {
 protected:
  void freshRun(const std::map<std::string, std::string>& good) {
    eng::resetScheduler();
    eng::clearScene();
    eng::clearLog();
    eng::seedRandom(1234);
    bv::resetGameState();
    runDir_ = dir_;
    for (const auto& e : fs::directory_iterator(runDir_)) {
      std::string n = e.path().filename().string();
      if (!good.count(n) || get(n) != good.at(n)) fs::remove_all(e.path());
    }
    for (const auto& [name, bytes] : good)
      if (!fs::exists(runDir_ + "/" + name)) put(name, bytes);
  }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(runDir_ + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::optional<std::string> get(const std::string& name) {
    std::ifstream f(runDir_ + "/" + name, std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  // The file itself and every backup kept of it.
  std::vector<std::string> copiesOf(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(runDir_)) {
      std::string n = e.path().filename().string();
      if (n == name || n.rfind(name + ".bad-", 0) == 0) out.push_back(*get(n));
    }
    return out;
  }
  bool fullMenuShown() {
    for (const char* b : kButtons)
      if (!bvt::showsText(b)) return false;
    return bv::G().menu == 1;
  }
  // "" when "cfg" reads back as a settings record.
  std::string cfgProblem() {
    auto j = bv::loadTable("cfg");
    if (!j) return "cfg is missing or not JSON";
    if (!bv::settingsFromJson(*j)) return "cfg is not a settings record: " + j->dump();
    return "";
  }
  // Starts the game, reaches the full menu, opens Fast Battle and comes
  // back; "" when every step showed what it should.
  std::string walkTheShell() {
    startGame(true);
    return walkFromStart();
  }
  std::string walkFromStart() {
    if (bvt::showsText("Noes")) bvt::tap(120, 285);
    if (!fullMenuShown()) return "no full menu after start-up";
    bvt::tap(95, 164);
    bvt::advance(50);
    if (bv::G().menu != 0) return "Fast Battle did not open";
    bvt::back();
    bvt::advance(10);
    if (!fullMenuShown()) return "no full menu after the back key";
    if (!eng::renderFrame()) return "the menu did not draw";
    return cfgProblem();
  }

  std::string runDir_;
};

json validHeroes() {
  const auto& countries = bv::tables().countries;
  std::string a = countries.front().first, b = countries.back().first;
  return json::array(
      {{{"name", "Ada"}, {"country", a}, {"horse", 2}, {"attr", {1, 3}}, {"att", 4}, {"def", 5}, {"int", 6}},
       {{"name", "Bo"}, {"country", b}, {"horse", 7}, {"attr", json::array()}, {"att", 1}, {"def", 1},
        {"int", 1}, {"allowed", a}}});
}

json validMaps() {
  return json::array({{"Mine", "my own map", "mine", 1, 4, true}, {"Two", "", "two", 1, 4, true}});
}

json validMapFile(const bv::MapFile& m) {
  return bv::toJson(bv::MapFile{m.grid, bv::citiesOfGrid(m.grid), m.mode});
}

}  // namespace

TEST_F(HostileTest, BrokenStoredFilesNeverStopTheShellNorLoseThePlayersFiles) {
  struct Target {
    std::string file;
    json valid;
    Budget budget;
  };
  const Budget list{16, 16, 12, 2}, map{6, 8, 2, 1};
  std::vector<Target> targets = {{"cfg", json::parse(kDoneCfg), {}},
                                 {"short", json::parse(kOldShort), {}},
                                 {"heroes", validHeroes(), list},
                                 {"maps", validMaps(), list}};
  for (const auto& [file, m] : bv::tables().a_maps) targets.push_back({file, validMapFile(m), map});
  std::map<std::string, std::string> good = {
      {"cfg", kDoneCfg}, {"short", kOldShort}, {"heroes", validHeroes().dump()}, {"maps", validMaps().dump()}};
  for (const auto& [file, m] : bv::tables().a_maps) good[file] = validMapFile(m).dump();

  unsigned seed = 7;
  for (const Target& t : targets) {
    for (const Mutant& m : mutants(t.valid, seed++, t.budget)) {
      SCOPED_TRACE(t.file + ": " + m.what);
      freshRun(good);
      put(t.file, m.bytes);
      auto begun = std::chrono::steady_clock::now();
      ASSERT_EQ(walkTheShell(), "");
      ASSERT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(10));

      bool players = t.file == "heroes" || t.file == "maps" || t.file.rfind("map_", 0) == 0;
      if (!players) continue;
      // The bytes the player had are still there, in place or in a backup.
      auto copies = copiesOf(t.file);
      ASSERT_NE(std::find(copies.begin(), copies.end(), m.bytes), copies.end());
      auto parsed = json::parse(m.bytes, nullptr, false);
      bool readable = t.file.rfind("map_", 0) == 0
                          ? (!parsed.is_discarded() && bv::mapFileFromJson(parsed).has_value())
                          : (parsed.is_array() || (parsed.is_object() && parsed.empty()));
      if (readable) {
        ASSERT_EQ(copies.size(), 1u) << "a readable file was moved or rewritten";
      }
      if (t.file.rfind("map_", 0) == 0) {
        ASSERT_TRUE(bv::loadMapFile(t.file.substr(4)));
      }
    }
  }
}

namespace {

std::string newsDoc(const std::string& text, const std::string& x, const std::string& y,
                    const std::string& alpha) {
  return "<?xml version=\"1.0\"?>\n<news>\n  <text>" + text +
         "</text>\n  <link>https://brimvale.example/n</link>\n  <x>" + x + "</x>\n  <y>" + y +
         "</y>\n  <alpha>" + alpha + "</alpha>\n</news>\n";
}

// Broken or extreme news documents, all but the first; the first is sound.
std::vector<Mutant> newsMutants(unsigned seed) {
  std::mt19937 rng(seed);
  const std::string good = newsDoc("Hello", "240", "60", "0.8");
  std::vector<Mutant> out = {{"sound document", good}};
  const char* numbers[] = {"1e308", "-1e308", "1e400", "0", "-0", "-5", "1e-320", "abc", "nan",
                           "inf", "0x10", "", " 240 ", "99999999999", "12,5"};
  for (const char* v : numbers) {
    out.push_back({std::string("x ") + v, newsDoc("Hello", v, "60", "0.8")});
    out.push_back({std::string("y ") + v, newsDoc("Hello", "240", v, "0.8")});
    out.push_back({std::string("alpha ") + v, newsDoc("Hello", "240", "60", v)});
  }
  std::string lines;
  for (int i = 0; i < 6000; ++i) lines += "line " + std::to_string(i) + "\n";
  std::string deepOpen, deepClose;
  for (int i = 0; i < 100000; ++i) deepOpen += "<d>", deepClose += "</d>";
  std::string binary(4096, '\0');
  for (char& c : binary) c = (char)(rng() % 256);
  out.insert(out.end(), {
      {"5 MB text", newsDoc(std::string(5 << 20, 'M'), "240", "60", "0.8")},
      {"60 kB line", newsDoc(std::string(60000, 'L'), "240", "60", "0.8")},
      {"6000 lines", newsDoc(lines, "240", "60", "1")},
      {"100000 deep", "<?xml?><news>" + deepOpen + deepClose + "</news>"},
      {"100000 deep, unclosed", "<?xml?><news>" + deepOpen},
      {"100000 deep, mismatched", "<?xml?><news>" + deepOpen + "</e>" + deepClose + "</news>"},
      {"binary", binary},
      {"binary inside the text", newsDoc(binary.substr(0, 512), "240", "60", "0.8")},
      {"mismatched tag", replaced(good, "</y>", "</x>")},
      {"end tag first", "</news>" + good},
      {"no declaration", good.substr(good.find("<news>"))},
      {"empty", ""},
      {"children self-closed", "<?xml?><news><a/><b/><c/><d/><e/></news>"},
      {"children holding elements", "<?xml?><news><a><b>1</b></a><a/><a>2</a><a>3</a><a>4</a></news>"},
      {"root of texts", "<?xml?><news>one two three four five</news>"},
      {"comment and CDATA", replaced(good, "Hello", "<!-- c --><![CDATA[x]]>&amp;")},
  });
  for (int keep = 0; keep < 5; ++keep) {
    std::string doc = "<?xml?>\n<news>";
    const char* kids[] = {"<t>Hi</t>", "<l>https://x.example/</l>", "<x>200</x>", "<y>100</y>",
                          "<a>1</a>"};
    for (int k = 0; k < keep; ++k) doc += kids[k];
    out.push_back({std::to_string(keep) + " children", doc + "</news>"});
  }
  for (int i = 0; i < 16; ++i) {
    size_t cut = rng() % good.size();
    out.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
  }
  for (int i = 0; i < 16; ++i) {
    std::string s = good;
    for (int f = 0; f < 3; ++f) s[rng() % s.size()] = (char)(rng() % 256);
    out.push_back({"byte flips #" + std::to_string(i), s});
  }
  return out;
}

}  // namespace

TEST_F(HostileTest, BrokenNewsDocumentsLeaveAnAnnouncementTheMenuCanDraw) {
  NewsServer server;
  ASSERT_TRUE(server.ok());
  const bv::NewsRecord old{"Old news", "https://old.example/", 120, 200, 0.7};
  bool first = true;
  for (const Mutant& m : newsMutants(11)) {
    SCOPED_TRACE(m.what);
    freshRun({{"cfg", kDoneCfg}, {"short", kOldShort}});
    server.serve(m.bytes);
    eng::settings().newsUrl = server.url();
    auto begun = std::chrono::steady_clock::now();
    startGame(true);
    eng::waitHttp(5000);
    bvt::advance(20);
    ASSERT_EQ(eng::httpPending(), 0u) << "the news request never ended";

    auto stored = get("short");
    ASSERT_TRUE(stored);
    if (*stored == kOldShort) {
      ASSERT_EQ(bv::G().shortRec, old);
    } else {
      auto rec = bv::newsFromJson(json::parse(*stored, nullptr, false));
      ASSERT_TRUE(rec) << "stored: " << stored->substr(0, 200);
      ASSERT_EQ(*rec, bv::G().shortRec);
    }
    if (first) {  // the sound document shows that the server is heard at all
      ASSERT_EQ(bv::G().shortRec, (bv::NewsRecord{"Hello", "https://brimvale.example/n", 240, 60, 0.8}));
      ASSERT_TRUE(bvt::showsText("Hello"));
      first = false;
    }
    ASSERT_EQ(walkFromStart(), "");
    // The next start draws from the stored record.
    eng::clearScene();
    bv::resetGameState();
    eng::settings().newsUrl = "http://127.0.0.1:9/brv_xml.xml";
    ASSERT_EQ(walkTheShell(), "");
    ASSERT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(10));
  }
}

namespace {

// What a monkey types: long, broken and odd texts.
std::string monkeyText(std::mt19937& rng) {
  switch (rng() % 4) {
    case 0: return std::string(10000, (char)('a' + rng() % 26));
    case 1: return "\xff\xfe\xc3(\xed\xa0\x80\xf8\x88\x80\x80\x80";
    case 2: return std::string("\0\x01\x1b[2J\n\t", 8);
    default: return "Zo\xc3\xab \xf0\x9f\x90\x89 \xe2\x80\xae";
  }
}

}  // namespace

TEST_F(HostileTest, MonkeyOnTheSplashTheWelcomeQuestionAndTheMenu) {
  std::mt19937 rng(99);
  auto coord = [&](float hi) { return std::uniform_real_distribution<float>(-40, hi + 40)(rng); };
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Even rounds are a first start; odd ones have the tutorial done.
    freshRun(round % 2 ? std::map<std::string, std::string>{{"cfg", kDoneCfg}}
                       : std::map<std::string, std::string>{});
    startGame(false);
    eng::Obj field;
    for (int step = 0; step < 200; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      float x = coord(eng::kLogicalW), y = coord(eng::kLogicalH);
      switch (rng() % 12) {
        case 0: bvt::tap(x, y); break;
        case 1: bvt::press(x, y); break;
        case 2: eng::injectTouch(eng::Phase::Moved, x, y); break;
        case 3: bvt::release(x, y); break;
        case 4: eng::injectTouch(eng::Phase::Cancelled, x, y); break;
        case 5: eng::injectKey("back", rng() % 2 ? eng::KeyPhase::Down : eng::KeyPhase::Up); break;
        case 6: eng::injectKey(rng() % 2 ? "Return" : "A", eng::KeyPhase::Down); break;
        case 7: bvt::advance(rng() % 3000); break;
        case 8: bvt::advance(rng() % 40); break;
        case 9:
          if (!field.valid())
            field = bv::displayNewTextField(x, y, 200, 30, "", 1 + (int)(rng() % 128),
                                            1 + (int)(rng() % 64));
          eng::beginEditing(field);
          eng::injectText(monkeyText(rng));
          break;
        case 10: eng::injectSubmit(); break;
        default: eng::endEditing(); break;
      }
      ASSERT_EQ(cfgProblem(), "");
      for (const std::string& t : bv::G().textFields)
        ASSERT_NO_THROW(json(t).dump()) << "a stored field text is not UTF-8";
      // Stay on the shell: whatever screen a tap opened, the back key leaves it.
      bool shell = bv::G().menu == 1 || bvt::showsText("Noes") || !bv::G().img_array[62].empty();
      if (!shell) bvt::back();
    }
    ASSERT_TRUE(eng::renderFrame());
    bvt::back();
    bvt::advance(20000);
    ASSERT_TRUE(fullMenuShown() || bvt::showsText("Noes"));
  }
}

// A member nested very deeply, at every member of a player's hero row and
// every position of a map entry: reading the lists must not recurse through
// it, and the row keeps its place unless it has no name (or no list shape).
TEST_F(HostileTest, DeeplyNestedMembersOfThePlayersRowsAreReadWithoutRecursion) {
  const std::string deep = deepArrays(60000);
  const size_t builtInHeroes = bv::tables().heroes__.size(), builtInMaps = bv::tables().maps_.size();
  const json heroRow = validHeroes()[0];
  for (auto it = heroRow.begin(); it != heroRow.end(); ++it) {
    SCOPED_TRACE("hero member " + it.key());
    freshRun({});
    json rows = validHeroes();
    rows[0][it.key()] = "@deep@";
    put("heroes", replaced(rows.dump(), "\"@deep@\"", deep));
    bv::reloadHeroes();
    bool named = it.key() != "name";
    ASSERT_EQ(bv::G().heroes.size(), builtInHeroes + (named ? 2 : 1));
    EXPECT_EQ(bv::G().heroes.back().name, "Bo");
  }
  for (size_t pos = 0; pos < 6; ++pos) {
    SCOPED_TRACE("map entry position " + std::to_string(pos));
    freshRun({});
    json rows = validMaps();
    rows[0][pos] = "@deep@";
    put("maps", replaced(rows.dump(), "\"@deep@\"", deep));
    bv::reloadMaps();
    ASSERT_EQ(bv::G().maps.size(), builtInMaps + 2);
    EXPECT_EQ(bv::G().maps.back().key, "two");
    EXPECT_EQ(*get("maps"), replaced(rows.dump(), "\"@deep@\"", deep)) << "the list was rewritten";
  }
}
