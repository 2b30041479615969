// The one-screen hero editor: country, overlays, mount and stats on one
// screen with a preview; "New" and "Edit" lead here, "Save" stores the hero.
#include <algorithm>

#include "game/core/catalogue.h"
#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/core/state.h"
#include "game/editors/herocreator.h"
#include "game/core/menu_route.h"

namespace bv {

namespace {

const eng::Color kCyan{0, 1, 1};
constexpr float kRowX = 150;  // centre of the selector rows
constexpr float kCountryY = 66, kAttrY = 122, kHorseY = 174;
constexpr float kStatX = 214, kStatY = 218, kStatStep = 30;
constexpr float kPreviewX = 385, kPreviewY = 128;

// Slot 21 attribute page, 22 country, 24 mount - 1, 25..27 stats - 3.
constexpr int kPageSlot = 21, kCountrySlot = 22, kHorseSlot = 24, kStatSlot = 25;

// The arrows apply no bounds: every slot is brought back into its range
// before it is drawn.
void clampSlots(int countries) {
  // Raised to at least 3 so that the upper bound below cannot drop under 0; std::clamp needs its
  // bounds in order.
  const int attrs = std::max(3, G().attrs);
  arrowSlot(kPageSlot) = std::clamp(arrowSlot(kPageSlot), 0, attrs - 3);
  arrowSlot(kCountrySlot) = std::clamp(arrowSlot(kCountrySlot), 0, std::max(0, countries - 1));
  arrowSlot(kHorseSlot) = std::clamp(arrowSlot(kHorseSlot), 0, 6);
  // Stat slots hold the value minus 3, so 0 to 16 stands for 3 to 19.
  for (int i = 0; i < 3; ++i) arrowSlot(kStatSlot + i) = std::clamp(arrowSlot(kStatSlot + i), 0, 16);
  // Three stats at their minimum of 3 use 9 of the 25 points, which leaves 16 for the slots
  // together. The loop runs from the last stat to the first, so Inteligence gives way first: slots
  // 10, 5, 4 become 10, 5, 1.
  for (int i = 2; i >= 0; --i) {  // at most 25 points in all
    int others = arrowSlot(kStatSlot + (i + 1) % 3) + arrowSlot(kStatSlot + (i + 2) % 3);
    arrowSlot(kStatSlot + i) = std::min(arrowSlot(kStatSlot + i), std::max(0, 16 - others));
  }
}

void countryRow(const std::vector<CountryId>& list) {
  const int n = (int)list.size();
  const int c = arrowSlot(kCountrySlot);
  for (int d = -1; d <= 1; ++d) {
    // At either end of the list, and in an empty list, the missing neighbour is left out.
    if (c + d < 0 || c + d >= n) continue;
    eng::Obj icon = displayNewImage("img/countries/" + list[c + d] + "/1.png", kRowX + 42 * d, kCountryY);
    if (d != 0) icon.setAlpha(0.35f);
    icon.setStr("c", list[c + d]);
    // The handler keeps its own copy of the icon, from which heroCreator2 can read the country in
    // "c".
    icon.setHandler([icon](const eng::Touch& t) { return heroCreator2(t, icon); });
  }
  displayArrows(kRowX, kCountryY, 2.4f, heroCreatorNew, kCountrySlot, n - 1, kCyan);
}

void attributeRow() {
  const GameState& g = G();
  const int page = arrowSlot(kPageSlot);
  // The page slot is the number of overlays skipped: page 0 shows ids 1 to 3, and the last page,
  // attrs - 3, ends exactly at id attrs.
  for (int i = 1; i <= 3; ++i) {
    const int id = page + i;
    const float x = kRowX + 42 * (i - 2);
    eng::Obj body = displayNewImage("img/countries/" + g.hcc.country + "/1.png", x, kAttrY);
    body.setNum("c", id);
    body.setHandler([body](const eng::Touch& t) { return addAttr(t, body); });
    if (isInArray(id, g.hcc.attr)) displayNewImage("img/exit.png", x, kAttrY).setAlpha(0.8f);
    drawOverlay(id, x, kAttrY);
  }
  displayArrows(kRowX, kAttrY, 2.4f, heroCreatorNew, kPageSlot, g.attrs - 3, kCyan);
}

void horseRow() {
  displayNewImage("img/horses/" + std::to_string(arrowSlot(kHorseSlot) + 1) + ".png", kRowX, kHorseY)
      .setScale(0.65f, 0.65f);
  displayArrows(kRowX, kHorseY, 2.4f, heroCreatorNew, kHorseSlot, 6, kCyan);
}

void statRows() {
  const char* labels[3] = {"Attack", "Defense", "Inteligence"};
  for (int i = 0; i < 3; ++i) {
    const float y = kStatY + kStatStep * i;
    const int slot = kStatSlot + i;
    const int others = arrowSlot(kStatSlot + (i + 1) % 3) + arrowSlot(kStatSlot + (i + 2) % 3);
    heroLabel(labels[i], 36, y, 16);
    displayNewText((double)(arrowSlot(slot) + 3), kStatX, y, "", 16, 1, eng::Align::Center);
    // The upper limit is what the other two stats leave over. If they hold 10 slot points, this
    // one stops at 6, a shown value of 9, and the three stats total 25.
    displayArrows(kStatX, y, 1.1f, heroCreatorNew, slot, 16 - others, kCyan);
  }
}

void preview() {
  const HeroDraft& d = G().hcc;
  gui(160, 160, kPreviewX, kPreviewY, "Preview", 2).setAlpha(0.85f);
  // The mount comes from its slot because hcc.horse is not updated until saving.
  HeroType h{d.name, d.country, arrowSlot(kHorseSlot) + 1, d.attr, 0, 0, 0, std::nullopt};
  drawHeroPicture(h, kPreviewX, kPreviewY + 36, 1, 1.5f);
}

}  // namespace

// Loads a catalogue row into the arrow slots and hcc, then opens the editor. An id outside the
// catalogue does nothing.
void heroCreator01(int id) {
  GameState& g = G();
  if (id < 1 || id > (int)g.heroes.size()) return;
  const HeroType h = g.heroes[id - 1];
  // A hand-edited row is brought into the editor's ranges.
  const auto list = editorCountries();
  auto at = std::find(list.begin(), list.end(), h.country);
  // A country that is not in the editor's list falls back to the first entry.
  arrowSlot(kCountrySlot) = at == list.end() ? 0 : (int)(at - list.begin());
  g.hcc.country = list.empty() ? h.country : list[arrowSlot(kCountrySlot)];
  g.hcc.attr.clear();
  for (int a : h.attr)
    if (a >= 1 && a <= g.attrs && !isInArray(a, g.hcc.attr)) g.hcc.attr.push_back(a);
  // Each stat is first brought into its own range, then the largest loses a point until the sum is
  // 25; on a tie the earlier stat pays. Values of 12, 10, 8 end as 8, 9, 8.
  int stats[3] = {h.att, h.def, h.intel};
  for (int& v : stats) v = std::clamp(v, kHeroStatMin, kHeroStatMax);
  while (stats[0] + stats[1] + stats[2] > 25) *std::max_element(stats, stats + 3) -= 1;
  for (int i = 0; i < 3; ++i) {
    arrowSlot(kStatSlot + i) = stats[i] - 3;
    g.hcc.stats[i] = stats[i];
  }
  arrowSlot(kHorseSlot) = std::clamp(h.horse, 1, 7) - 1;
  g.hcc.name = h.name;
  // Holds the 1-based id of the row being edited; heroCreatorInit sets 0 for a new hero.
  g.wwww = id;
  heroCreatorNew();
}

// Clears only the overlays and the id; the arrow slots for country, mount and stats keep their
// last values.
void heroCreatorInit() {
  G().hcc.attr.clear();
  G().wwww = 0;
  heroCreatorNew();
}

void heroCreatorNew() {
  GameState& g = G();
  const auto list = editorCountries();
  // Must come before any drawing and before the list is indexed, since the arrows may have left a
  // slot out of range.
  clampSlots((int)list.size());
  heroBackdrop("img/background/menu_6.png", "Create New Hero");
  // Copied before the rows are drawn, because the overlay row and the preview take the country
  // from hcc.
  if (!list.empty()) g.hcc.country = list[arrowSlot(kCountrySlot)];

  heroBox(kRowX, 119, 260, 152, "");
  heroBox(kRowX, 248, 260, 94, "");
  countryRow(list);
  attributeRow();
  horseRow();
  statRows();
  preview();
  newButton(kPreviewX, 242, "Save", 18, "", heroCreatorSaveNew, 140, 34);
  newButton(kPreviewX, 284, "Exit", 18, "", menuDs, 140, 34);
}

// Acts when the touch ends and swallows the earlier phases. Overlays are kept in the order they
// were switched on, and the whole screen is redrawn to show the new marks.
bool addAttr(const eng::Touch& t, const eng::Obj& toggle) {
  if (t.phase != eng::Phase::Ended) return true;
  auto& attr = G().hcc.attr;
  const int id = (int)toggle.num("c");
  if (isInArray(id, attr))
    removefromtable(id, attr);
  else
    attr.push_back(id);
  heroCreatorNew();
  return true;
}

void heroCreatorSaveNew() {
  HeroDraft& d = G().hcc;
  d.name = "NoName";
  // The arrows change only the slots, so their values are turned into real ones here, before
  // heroCreatorSave reads hcc: mount slot 0 becomes mount 1, and stat slot 16 becomes 19.
  d.horse = arrowSlot(kHorseSlot) + 1;
  for (int i = 0; i < 3; ++i) d.stats[i] = arrowSlot(kStatSlot + i) + 3;
  heroCreatorSave();
}

}  // namespace bv
