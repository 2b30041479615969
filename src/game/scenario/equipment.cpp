// A hero's equipment on its information dialog: a pocket item is worn when
// its slot is free and otherwise chosen for comparison, a worn item is taken
// off into the pocket, and the comparison panel swaps the two on "Switch".
// A hero never wears two items of one slot.
#include "game/core/basic.h"
#include "game/data/colours.h"
#include "game/data/tables.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

constexpr int kPocketSlot = 51;
constexpr float kCx = 336;
constexpr float kColumnX[2] = {kCx - 70, kCx + 70};
// Under the dialog's title, over its upper part, clear of the pocket row.
constexpr float kPanelY = 103, kPanelH = 150;
constexpr float kSheetTop = kPanelY - kPanelH / 2 + 8, kSheetBottom = 138;
constexpr float kNameY = 48, kLineY = 70, kLineStep = 14, kSwitchY = 156;
// The fixed order of the bonus lines.
const char* const kKeys[] = {"uAtt", "uDef", "uAcc", "uSpd", "att", "def", "int"};

const eng::Color kGreen{58 / 255.0f, 128 / 255.0f, 73 / 255.0f};
const eng::Color kRed{1, 86 / 255.0f, 86 / 255.0f};
const eng::Color kYellow{1, 247 / 255.0f, 125 / 255.0f};

long pocketOffset() {
  const auto& a = G().arrows;
  return (int)a.size() > kPocketSlot ? a[kPocketSlot] : 0;
}

ScenarioHero* heroAtIndex(int h) {
  auto& hs = G().sc_heroes;
  return h >= 0 && h < (int)hs.size() ? &hs[h] : nullptr;
}

// Position in the pocket of the entry in box `number` of the current window.
long pocketIndex(const ScenarioHero& h, int number) {
  const long n = pocketOffset() + number;  // 1-based entry
  return number >= 1 && number <= 4 && n >= 1 && n <= (long)h.pocket.size() ? n - 1 : -1;
}

// Index in the worn list of the item of a slot, -1 when the slot is free.
int wornIndex(const ScenarioHero& h, const std::string& slot) {
  for (int i = 0; i < (int)h.items.size(); ++i)
    if (const ItemRecord* r = item(h.items[i]); r && r->slot == slot) return i;
  return -1;
}

std::string bonusText(int v) { return v > 0 ? signedNum("+", v) : signedNum("-", -v); }

std::string labelOf(const std::string& key) {
  const auto& labels = tables().items_att;
  auto it = labels.find(key);
  std::string s = it == labels.end() ? key : it->second;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s + " ";
}

void drawColumn(const ItemRecord& it, const ItemRecord& other, float x) {
  // A light sheet under the lines: the comparison colours are dark and light.
  displayNewRect(132, kSheetBottom - kSheetTop, x, (kSheetTop + kSheetBottom) / 2)
      .setFill(0.98f, 0.93f, 0.8f)
      .setAlpha(0.9f);
  eng::Obj name = displayNewText(wrapText(it.name, 16, 132), x, kNameY, "", 16, 1, eng::Align::Center);
  if (auto c = itemClassColour(it.cls)) name.setFill(*c);
  name.setOutline(1);
  int line = 0;
  for (const char* key : kKeys) {
    auto mine = it.bonus.find(key);
    if (mine == it.bonus.end()) continue;
    const int theirs = bonusOf(other.bonus, key);
    const int v = mine->second;
    eng::Obj t = displayNewText(labelOf(key) + bonusText(v), x, kLineY + kLineStep * line++, "", 12, 1,
                                eng::Align::Center);
    t.setFill(v > theirs ? kGreen : v < theirs ? kRed : kYellow).setOutline(1);
  }
}

}  // namespace

bool pocketTouch(const ScTouch& e) {
  GameState& g = G();
  if (e.phase != eng::Phase::Ended || g.battle) return true;
  ScenarioHero* h = heroAtIndex(e.hid);
  if (!h) return true;
  const long at = pocketIndex(*h, e.number);
  if (at < 0) return true;
  const int id = h->pocket[at];
  const ItemRecord* r = item(id);
  if (!r) return true;
  if (wornIndex(*h, r->slot) >= 0) {
    g.jdsajd2 = g.jdsajd2 == e.number ? 0 : e.number;
  } else {
    h->items.push_back(id);
    h->pocket.erase(h->pocket.begin() + at);
  }
  heroInfo(e.hid);
  return true;
}

bool itemTouch(const ScTouch& e) {
  GameState& g = G();
  if (e.phase != eng::Phase::Ended || g.battle) return true;
  ScenarioHero* h = heroAtIndex(e.hid);
  if (!h) return true;
  for (int i = wornIndex(*h, e.slot); i >= 0; i = wornIndex(*h, e.slot)) {
    h->pocket.push_back(h->items[i]);
    h->items.erase(h->items.begin() + i);
  }
  g.jdsajd2 = 0;
  heroInfo(e.hid);
  return true;
}

void switchDisplay(int h, const std::string& slot) {
  const ScenarioHero* hero = heroAtIndex(h);
  if (!hero) return;
  const long at = pocketIndex(*hero, G().jdsajd2);
  const int w = wornIndex(*hero, slot);
  if (at < 0 || w < 0) return;
  const ItemRecord* candidate = item(hero->pocket[at]);
  const ItemRecord* worn = item(hero->items[w]);
  if (!candidate || !worn) return;
  gui(280, kPanelH, kCx, kPanelY, "", 1);
  drawColumn(*candidate, *worn, kColumnX[0]);
  drawColumn(*worn, *candidate, kColumnX[1]);
  scButton(kCx, kSwitchY, "Switch", 16, [slot, h] { switchTouch(slot, h); }, 120);
}

void switchTouch(const std::string& slot, int h) {
  GameState& g = G();
  if (g.battle) return;
  ScenarioHero* hero = heroAtIndex(h);
  if (!hero) return;
  const long at = pocketIndex(*hero, g.jdsajd2);
  const int w = wornIndex(*hero, slot);
  const ItemRecord* r = at >= 0 ? item(hero->pocket[at]) : nullptr;
  // Only a candidate of the slot's own kind takes its place.
  if (!r || w < 0 || r->slot != slot) return;
  const int candidate = hero->pocket[at], worn = hero->items[w];
  hero->pocket.erase(hero->pocket.begin() + at);
  hero->items.erase(hero->items.begin() + w);
  hero->items.push_back(candidate);
  hero->pocket.push_back(worn);
  g.jdsajd2 = 0;
  heroInfo(h);
}

}  // namespace bv
