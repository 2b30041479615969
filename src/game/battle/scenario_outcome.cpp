// The end of a scenario battle: a report of both armies' losses drawn over
// the field as it ended, and the outcome written into the scenario state (survivors,
// experience, a removed hero, a captured city or a cleared map cell). The
// record stays, marked over, until the report's exit returns to the map.
#include <string>

#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {
namespace {

constexpr int kReportLayer = 61;
constexpr int kIllusion = 14;

bool filled(const std::optional<ArmySlot>& s) {
  return s && !s->country.empty() && s->country != "0";
}

// What one side brought into the battle and what is left of it.
struct SideRecord {
  int heroId = 0;   // 0: no hero
  int cityid = 0;   // 0: no city (with no hero either: the neutral army)
  int owner = 0;
  CellXY heroCell;
  Army before;      // non-empty slots only
  Army survivors;   // by army slot; illusions are not soldiers
  bool beaten = false;
};

int experienceOf(const Army& army) {
  int sum = 0;
  for (const auto& s : army)
    if (filled(s)) sum += s->tier * s->count;
  return 3 * sum;
}

SideRecord recordSide(const Battle& b, int side) {
  SideRecord r;
  auto copyFilled = [&r](const Army& a) {
    for (int i = 0; i < 5; ++i)
      if (filled(a[i])) r.before[i] = a[i];
  };
  if (b.hero[side - 1] != 0) {
    r.heroId = b.hero[side - 1];
    if (const ScenarioHero* h = heroById(r.heroId)) {
      r.owner = h->owner;
      r.heroCell = h->pos;
      copyFilled(h->army);
    }
  } else if (b.city[side - 1] != 0) {
    r.cityid = b.city[side - 1];
    if (const ScCity* c = cityById(r.cityid)) {
      r.owner = c->owner;
      copyFilled(c->army);
    }
  } else if (side == 2 && G().aiBg) {
    const auto split = neutralSplit(*G().aiBg);
    for (int i = 0; i < 3; ++i) r.before[i] = split[i];
  }
  // Column by column, rows within a column: the stack walked last gives a
  // slot's entry.
  bool any = false;
  for (int c = 1; c <= 11; ++c)
    for (int row = 1; row <= 3; ++row) {
      const auto& s = b.cell(row, c);
      if (!s || s->side != side) continue;
      any = true;
      if (s->has(kIllusion) || s->slot < 1 || s->slot > 5) continue;
      r.survivors[s->slot - 1] = ArmySlot{s->country, s->tier, s->count};
    }
  r.beaten = !any;
  return r;
}

std::string lossLine(int before, int left) {
  return eng::numText(left) + " (-" + eng::numText(before - left) + ")";
}

// The panels cover the heroes on their mounts; the exit stands under them,
// clear of the field's first row.
constexpr float kPanelTop = 8, kPanelH = 148, kExitY = kPanelTop + kPanelH + 16;

void drawPanel(const SideRecord& r, int side, float x) {
  std::string title = side == 2 && r.owner == 0 ? "Rovoredu" : "Player " + std::to_string(r.owner);
  gui(220, kPanelH, x, kPanelTop + kPanelH / 2, title, 1, kReportLayer);
  int line1 = 0, line2 = 0;
  for (int i = 0; i < 5; ++i) {
    if (!r.before[i]) continue;
    const ArmySlot& s = *r.before[i];
    const bool upper = i < 3;
    const int k = upper ? line1++ : line2++;
    const float ux = upper ? x + (k - 1) * 64.0f : x + (k - 0.5f) * 64.0f;
    const float uy = upper ? 60 : 110;
    eng::Obj pic = displayNewImage("img/countries/" + s.country + "/" + std::to_string(s.tier) + ".png",
                                   ux, uy, kReportLayer);
    if (pic.height() > 32) pic.setScale(32 / pic.height(), 32 / pic.height());
    const int left = r.survivors[i] ? r.survivors[i]->count : 0;
    displayNewText(lossLine(s.count, left), ux, uy + 24, "", 12, kReportLayer, eng::Align::Center)
        .setOutline(1);
  }
}

void drawReport(const SideRecord& one, const SideRecord& two) {
  drawPanel(one, 1, 120);
  drawPanel(two, 2, 360);
  iconButton("img/exit.png", 240, kExitY, [] {
    // The exit acts once, and only on the report of the battle it ended.
    auto& g = G();
    if (!g.battle || !g.battle->over) return;
    eng::Touch t;
    t.phase = eng::Phase::Ended;
    displayScenarioAlt1(t);
  }, kReportLayer);
}

void capture(int cityid, int owner) {
  ScCity* c = cityById(cityid);
  if (!c) return;
  c->army = Army{};
  c->owner = owner;
  if (const ScenarioPlayer* p = playerById(owner)) c->country = p->country;
  for (auto& column : G().sc_map)
    for (MapCell& cell : column)
      if (cell.code == 1 && cellCityId(cell) == cityid) cell.owner = owner;
}

void writeBack(const SideRecord& me, const SideRecord& other) {
  auto& g = G();
  if (!me.beaten) {
    if (me.heroId != 0) {
      if (ScenarioHero* h = heroById(me.heroId)) h->army = me.survivors;
    } else if (me.cityid != 0) {
      if (ScCity* c = cityById(me.cityid)) c->army = me.survivors;
    }
    g.displBl = 0;
    return;
  }
  const int value = experienceOf(me.before);
  ScenarioHero* winner = other.heroId != 0 ? heroById(other.heroId) : nullptr;
  if (me.heroId != 0) {
    if (winner) gainExperience(*winner, value);
    std::erase_if(g.sc_heroes, [&](const ScenarioHero& h) { return h.id == me.heroId; });
  } else if (me.cityid != 0) {
    if (winner) gainExperience(*winner, value);
    capture(me.cityid, other.owner);
  } else {
    // The neutral army's cell is the one its foe stepped onto.
    if (MapCell* cell = scCell(other.heroCell.x, other.heroCell.y)) {
      cell->code = 0;
      cell->data = std::monostate{};
    }
    if (winner) gainExperience(*winner, value);
  }
  g.displBl = 0;
}

}  // namespace

void gainExperience(ScenarioHero& h, int value) {
  const auto& levels = tables().levels;
  h.xp += value;
  // levels[L] is the threshold of level L + 1; reaching it exactly is not enough.
  while (h.level < 11 && h.level < (int)levels.size() && levels[h.level] < h.xp) ++h.level;
}

void scenarioBattleOutcome() {
  auto& g = G();
  if (!g.battle || g.battle->mode != 2 || g.battle->over) return;
  Battle& b = *g.battle;
  // The field as it ended (the last strike's loser gone), inert, under the
  // report; then the record is over: no later completion or touch acts on it.
  BattleView inert;
  inert.stackTakes = inert.shadeTakes = [](int, int) { return false; };
  inert.controls = false;
  drawBattleView(inert);
  b.over = true;
  const SideRecord one = recordSide(b, 1), two = recordSide(b, 2);
  drawReport(one, two);
  writeBack(one, two);
  writeBack(two, one);
}

}  // namespace bv
