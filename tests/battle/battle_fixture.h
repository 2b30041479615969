// A battle built from a text picture of the field, for the battle tests.
//
// Three rows of eleven cells separated by spaces. "." is an empty cell;
// "P3:12" is a polandball stack of tier 3 with 12 soldiers on side 1; a lower
// case letter puts the stack on side 2 ("r5:4"). "+n" suffixes add status n
// for 3 turns ("P1:10+8+4").
//
//   buildField({"P3:12 . . . . . . . . . r3:12",
//               ".     . . . . . . . . . .",
//               ".     . . . . . . . . . ."});
#pragma once
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/scheduler.h"
#include "game/core/basic.h"
#include "game/battle/battle.h"
#include "game/core/catalogue.h"
#include "game/data/tables.h"
#include "support/harness.h"

namespace bvt {

inline bv::CountryId countryOfLetter(char c) {
  static const std::map<char, bv::CountryId> kLetters = {
      {'P', "polandball"}, {'G', "greeceball"}, {'Y', "byzantineball"}, {'E', "serbiaball"},
      {'R', "russiaball"}, {'B', "britainball"}, {'I', "italyball"},    {'F', "franceball"},
      {'S', "spainball"},  {'M', "gambiaball"}, {'A', "assyriaball"},  {'U', "usaball"},
      {'O', "ottomanball"}, {'D', "germanball"}, {'J', "japanball"}};
  auto it = kLetters.find((char)std::toupper((unsigned char)c));
  return it == kLetters.end() ? bv::CountryId{} : it->second;
}

struct FieldOptions {
  bool heroes = true;           // two fast-battle heroes (catalogue types 1 and 2)
  int mana = 200;
  std::array<int, 2> controller{0, 0};
  int side = 1;
};

inline bv::BattleStack stackFrom(const std::string& tok, int side) {
  bv::BattleStack s;
  s.country = countryOfLetter(tok[0]);
  size_t colon = tok.find(':');
  s.tier = std::stoi(tok.substr(1, colon - 1));
  size_t plus = tok.find('+', colon);
  s.count = std::stoi(tok.substr(colon + 1, plus == std::string::npos ? std::string::npos : plus - colon - 1));
  s.startCount = s.count;
  s.side = side;
  s.facing = side == 1 ? 1 : -1;
  while (plus != std::string::npos) {
    size_t next = tok.find('+', plus + 1);
    s.effects.push_back({std::stoi(tok.substr(plus + 1, next - plus - 1)), 3});
    plus = next;
  }
  return s;
}

// Replaces the battle with the pictured field (mode 1, side to move o.side).
inline void buildField(const std::vector<std::string>& rows, FieldOptions o = {}) {
  auto& g = bv::G();
  g.battle = bv::freshBattle();
  bv::Battle& b = *g.battle;
  b.mode = 1;
  b.ground = "desert";
  b.side = o.side;
  b.controller = o.controller;
  for (int r = 1; r <= 3 && r <= (int)rows.size(); ++r) {
    std::istringstream in(rows[r - 1]);
    std::string tok;
    for (int c = 1; c <= 11 && in >> tok; ++c) {
      if (tok == ".") continue;
      int side = std::isupper((unsigned char)tok[0]) ? 1 : 2;
      b.cell(r, c) = stackFrom(tok, side);
    }
  }
  if (o.heroes) {
    std::vector<int> spells;
    for (int i = 1; i <= bv::spellCount(); ++i) spells.push_back(i);
    g.heroes_.clear();
    for (int i = 1; i <= 2; ++i) g.heroes_.push_back({i, i, spells, {}, o.mana, 5, {}});
    b.hero = {1, 2};
  }
  g.wait = g.inSpells = g.afterMove = g.spellid = 0;
  g.selectedBall = bv::Selection{};
  ++g.battleSerial;
}

// The game with its catalogue loaded; the static tables are restored after
// each test, so a test may reshape units and constants freely.
class BattleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    saved_ = bv::tables();
    bv::reloadHeroes();
    eng::useVirtualClock();
  }
  void TearDown() override {
    bv::tablesMut() = saved_;
    GameTest::TearDown();
  }
  // Gives a unit fixed numbers and no attack sound (so the random draws of a
  // strike are the damage, then the hit roll).
  static void setUnit(const bv::CountryId& c, int tier, int att, int def, int acc, int sp) {
    for (auto& [id, rec] : bv::tablesMut().countries)
      if (id == c) {
        auto& u = rec.units.at(tier - 1);
        u.att = att;
        u.def = def;
        u.acc = acc;
        u.sp = sp;
        u.sound.reset();
      }
  }
  static void setConstants(double att, double def, double tier, double spd, double arch) {
    auto& t = bv::tablesMut();
    t.CONST_ATT = att;
    t.CONST_DEF = def;
    t.CONST_TIER = tier;
    t.CONST_SPD = spd;
    t.CONST_ARCH = arch;
  }
  static bv::BattleStack* at(int col, int row) {
    auto& s = bv::G().battle->cell(row, col);
    return s ? &*s : nullptr;
  }
  // A person's tap on a cell centre, one wall-clock second after the last.
  static void tapCell(int col, int row) {
    advance(1000);
    tap(bv::cellX(col), bv::cellY(row));
  }
  bv::Tables saved_;
};

}  // namespace bvt
