// The map editor's placement dialogs: castle, neutral army, capture base,
// spell tower and item chest. Each writes its object into the cell that
// editMap remembered, and only on "Confirm".
#include <algorithm>

#include "game/core/arrow_slot.h"
#include "game/core/basic.h"
#include "game/data/colours.h"
#include "game/data/tables.h"
#include "game/editors/mapeditor.h"

namespace bv {

namespace {

const eng::Color kYellow{1, 1, 0};

// A selector's value, kept within what the selector offers.
int clampedSlot(int i, int max) {
  // The clamped value is written back, so the accept functions can read the slot directly. An
  // empty list may pass a max of -1, which is raised to 0 to keep the clamp's bounds in order.
  arrowSlot(i) = std::clamp(arrowSlot(i), 0, std::max(0, max));
  return arrowSlot(i);
}

eng::Obj yellowText(const std::string& s, float x, float y, float size = 18) {
  eng::Obj t = displayNewText(s, x, y, "", size, 1, eng::Align::Center);
  t.setFill(kYellow);
  return t;
}

// Arrows stand clear of the value they step.
float arrowSpacing(const eng::Obj& value) {
  // Half the text's width plus a gap of 22, in units of 36, but never under 2.2: a width of 100
  // gives 2.0 and so 2.2, a width of 144 gives about 2.6.
  return std::max(2.2f, (value.contentWidth() / 2 + 22) / 36);
}

// A labelled selector row of a dialog.
void selectorRow(const std::string& label, const std::string& value, float y, int slotNo, int max,
                 void (*redraw)()) {
  if (!label.empty()) yellowText(label, kWindowX, y - 20, 16);
  eng::Obj shown = yellowText(value, kWindowX, y);
  displayArrows(kWindowX, y, arrowSpacing(shown), redraw, slotNo, max, kYellow);
}

// Null when the remembered cell is outside the grid, so callers must test the result before
// writing.
MapCell* dialogCell() {
  const auto& e = G().eeee;
  return inGrid(e[0], e[1]) ? &cellAt(e[0], e[1]) : nullptr;
}

constexpr float kFootY = kWindowY + 101;

// The frame every placement dialog shares: the editor redrawn, the map
// cells blocked, the panel "Configurations", "Confirm" (when given) on the
// left and "Cancel" on the right.
void dialogFrame(std::function<void()> confirm) {
  // The redraw comes first because the panel is drawn over it. Each selector step runs the whole
  // dialog again, which opens a panel with a new serial and leaves the buttons of the earlier one
  // without effect.
  displayMapEditor(true);
  G().wait = 1;
  int serial = openPanel(250, 250, kWindowX, kWindowY, "Configurations", kYellow);
  if (confirm) panelButton(serial, kWindowX - 62, kFootY, "Confirm", std::move(confirm));
  panelButton(serial, kWindowX + 62, kFootY, "Cancel", displayMapEditoralt);
}

// Writes a confirmed object and leaves through the deferred redraw.
void place(int code, CellData data, std::optional<int> owner, bool keepOwner = false) {
  // Code, data and owner change together, and syncBase follows because overwriting a base's cell
  // must also clear it from the game type. With no valid cell nothing is written, but the dialog
  // still closes.
  if (MapCell* c = dialogCell()) {
    c->code = code;
    c->data = std::move(data);
    if (!keepOwner) c->owner = owner;
    syncBase();
  }
  displayMapEditoralt();
}

}  // namespace

// ---- panels ----------------------------------------------------------------------------
int openPanel(float w, float h, float x, float y, const std::string& title,
              eng::Color titleColour) {
  GameState& g = G();
  // A new serial for each panel makes the latest one the open one, without telling earlier panels.
  int serial = ++g.me_serial;
  g.me_dialog = serial;
  gui(w, h, x, y, "", 1);
  displayNewText(title, x, y - h / 2 + 16, "", 20, 1, eng::Align::Center).setFill(titleColour);
  return serial;
}

// Serial 0 stands for "no panel open", so it never counts as open, even while me_dialog is 0 too.
bool panelOpen(int serial) { return serial != 0 && G().me_dialog == serial; }

void panelButton(int serial, float x, float y, const std::string& text,
                 std::function<void()> action, float width, float height, float fontSize) {
  newButton(x, y, text, fontSize, "", [serial, action] {
    if (!panelOpen(serial)) return;  // a second tap, or a panel already gone
    // Cleared before the action runs, because the action may open a panel of its own; clearing
    // afterwards would wipe that panel's serial and leave its buttons dead.
    G().me_dialog = 0;
    action();
  }, width, height);
}

// ---- castle ----------------------------------------------------------------------------
void mapEditorChoose3() {
  int players = G().me_map2.players;
  // Slots count from 0 and owners from 1: with 4 players the slot runs 0 to 3 and the owner 1 to
  // 4. The choice is captured by value, so "Confirm" places what this drawing showed.
  CastleChoice c{clampedSlot(14, players - 1) + 1, G().me_map2.nextCity};
  dialogFrame([c] { mapEditorChoose3Accept(c); });
  yellowText("Owner ID", kWindowX, kWindowY - 60);
  const eng::Color colour = ownerTableColour(c.owner);
  displayNewImage("img/map/building/1.png", kWindowX, kWindowY - 18).setFill(colour);
  displayNewImage("img/flag.png", kWindowX + 20, kWindowY - 30).setFill(colour);
  selectorRow("", std::to_string(c.owner), kWindowY + 30, 14, players - 1, mapEditorChoose3);
}

void mapEditorChoose3Accept(CastleChoice c) {
  arrowSlot(14) = 0;
  // The city number is used up only here, so a cancelled dialog leaves nextCity as it was.
  G().me_map2.nextCity = c.cityid + 1;
  place(1, double(c.cityid), c.owner);
}

// ---- neutral army -----------------------------------------------------------------------
bool canField(const CountryId& country, int tier, int btype) {
  auto has = [&](int t) { return t <= 1 || unitType(country, t) != nullptr; };
  if (btype == 2) return has(tier);
  return has(tier) && has(tier - 1) && has(tier - 2);
}

void mapEditorChoose4() {
  GameState& g = G();
  int entry = g.me[1];
  const auto& list = armyCountries();
  // Entry 0 is the eraser: it empties the cell at once, without a dialog, and leaves the cell's
  // owner as it is. Armies start at entry 1, hence the entry - 1 into the list.
  if (entry == 0) {
    if (MapCell* c = dialogCell()) {
      c->code = 0;
      c->data = std::monostate{};
      syncBase();
    }
    displayMapEditor(true);
    return;
  }
  if (entry < 1 || entry > (int)list.size()) return;
  WildArmy w;
  w.country = list[entry - 1];
  // Slot values 0 to 3 stand for tiers 2 to 5.
  w.tier = clampedSlot(15, 3) + 2;
  w.btype = clampedSlot(16, 1) + 1;
  w.amount = kNeutralAmounts[clampedSlot(54, 4)];
  w.difficulty = 1;
  bool fields = canField(w.country, w.tier, w.btype);
  // An army the country can't field gets no "Confirm", but the selectors below are still drawn, so
  // another tier or type can be picked.
  dialogFrame(fields ? std::function<void()>([w] { mapEditorChoose4Accept(w); }) : nullptr);
  eng::Obj name = yellowText(firstToUpper(w.country), kWindowX + 14, kWindowY - 84, 14);
  eng::Obj unit = displayNewImage("img/countries/" + w.country + "/" + std::to_string(w.tier) + ".png",
                                  kWindowX + 14 - name.contentWidth() / 2 - 20, kWindowY - 84);
  // Tall pictures are shrunk to a height of 28, keeping their proportions: a height of 56 gives a
  // scale of 0.5. Smaller ones are not enlarged.
  if (unit.height() > 28) unit.setScale(28 / unit.height(), 28 / unit.height());
  selectorRow("Tier", std::to_string(w.tier), kWindowY - 40, 15, 3, mapEditorChoose4);
  selectorRow("Type", w.btype == 1 ? "Standard" : "One tier", kWindowY + 10, 16, 1,
              mapEditorChoose4);
  selectorRow("Amount", std::to_string(w.amount), kWindowY + 60, 54, 4, mapEditorChoose4);
}

void mapEditorChoose4Accept(const WildArmy& c) {
  // The amount stays for the next army.
  arrowSlot(15) = arrowSlot(16) = arrowSlot(17) = 0;
  // The army goes into the cell's data, and keepOwner makes place ignore the empty owner passed
  // here, so the cell keeps the one it had.
  place(843, c, std::nullopt, /*keepOwner=*/true);
}

// ---- capture base --------------------------------------------------------------------------
void mapEditorChoose5() {
  int mode = G().me_local.mode;
  // Modes 3 and 4 are the two that mapEditorChoose5Accept sets, so either one means a base is
  // already placed. The dialog then offers only "Cancel".
  if (mode == 3 || mode == 4) {
    dialogFrame(nullptr);
    yellowText("You can't set \n2 capture points.", kWindowX, kWindowY - 10, 16);
    return;
  }
  int rule = clampedSlot(11, 1);
  dialogFrame(mapEditorChoose5Accept);
  displayNewImage("img/map/building/4.png", kWindowX, kWindowY - 62);
  selectorRow("", rule == 0 ? "Capture the flag" : "Hold flag until:", kWindowY - 22, 11, 1,
              mapEditorChoose5);
  // The date selectors belong to the hold rule alone, so the capture rule ends the dialog here.
  if (rule == 0) return;
  struct Part {
    const char* label;
    int slot, max;
  } parts[4] = {{"Day:", 44, 6}, {"Week:", 45, 3}, {"Month:", 46, 11}, {"Year:", 47, 5}};
  for (int k = 0; k < 4; ++k) {
    // Four columns 58 apart, at 253, 311, 369 and 427, centred on the window.
    float x = kWindowX - 87 + 58 * k;
    yellowText(parts[k].label, x, kWindowY + 24, 13);
    int v = clampedSlot(parts[k].slot, parts[k].max);
    yellowText(std::to_string(v + 1), x, kWindowY + 52, 16);
    // Small selectors: the pair stands close around the value.
    size_t before = G().img_array[3].size();
    displayArrows(x, kWindowY + 52, 0.5f, mapEditorChoose5, parts[k].slot, parts[k].max, kYellow);
    // Only the arrows added since the size was noted are shrunk; the rule selector's own arrows
    // come earlier in the array. Multiplying the x scale keeps its sign, so a mirrored arrow stays
    // mirrored.
    for (size_t i = before; i < G().img_array[3].size(); ++i) {
      eng::Obj a = G().img_array[3][i];
      a.setScale(a.xScale() * 0.6f, 0.6f);
    }
  }
}

void mapEditorChoose5Accept() {
  // The slots have to be read before they are reset below. Each date part counts from 1, so slot
  // 44 at 2 means day 3, and rule slot 0 or 1 becomes mode 3 or 4.
  GameDate hold{arrowSlot(44) + 1, arrowSlot(45) + 1, arrowSlot(46) + 1, arrowSlot(47) + 1};
  int type = arrowSlot(11) + 3;
  for (int i : {11, 44, 45, 46, 47}) arrowSlot(i) = 0;
  const auto e = G().eeee;
  if (MapCell* c = dialogCell()) {
    c->code = 4;
    c->data = hold;
    c->owner = 0;
    // The mode records the base's coordinates along with its rule, so it has to change together
    // with the cell. This is done here rather than through place, which writes the cell alone.
    G().me_local = MapMode{type, e[0], e[1]};
  }
  displayMapEditoralt();
}

// ---- spell tower ---------------------------------------------------------------------------
std::vector<int> specialSpells() {
  std::vector<int> out;
  const auto& s = tables().spells;
  for (int i = 0; i < (int)s.size(); ++i)
    if (s[i].category == 3) out.push_back(i + 1);
  return out;
}

void mapEditorChoose6() {
  static const char* const kKinds[3] = {"Buffs", "Debuffs", "Special:"};
  int kind = clampedSlot(12, 2);
  auto specials = specialSpells();
  // Position 0 means "All spells" and position k the k-th special spell, so the largest value is
  // the list's size, not one less.
  int special = clampedSlot(20, (int)specials.size());
  dialogFrame(mapEditorChoose6Accept);
  displayNewImage("img/map/building/6.png", kWindowX, kWindowY - 62);
  selectorRow("", kKinds[kind], kWindowY - 22, 12, 2, mapEditorChoose6);
  if (kind != 2) return;
  std::string name = special == 0 ? "All spells" : spell(specials[special - 1])->name;
  selectorRow("", name, kWindowY + 38, 20, (int)specials.size(), mapEditorChoose6);
}

void mapEditorChoose6Accept() {
  int kind = arrowSlot(12) + 1, special = arrowSlot(20);
  arrowSlot(12) = arrowSlot(20) = 0;
  // The cell's owner field holds the special selector's position, not a player and not a spell id.
  // The kind is stored from 1 to 3.
  place(6, double(kind), special);
}

// ---- item chest ----------------------------------------------------------------------------
void mapEditorChoose7() {
  const auto& items = tables().items;
  const auto& classes = tables().i_c_colors;
  int mode = clampedSlot(49, 1);
  int max = mode == 0 ? (int)items.size() - 1 : (int)classes.size() - 1;
  // One slot serves both modes: lowered to what this mode offers first.
  int v = clampedSlot(50, max);
  dialogFrame(mapEditorChoose7Accept);
  selectorRow("", mode == 0 ? "Select by name:" : "Random by class:", kWindowY - 62, 49, 1,
              mapEditorChoose7);
  std::string shown;
  int cls = v + 1;
  eng::Obj chest;
  // With an empty item table the slot is 0 and this test fails, so the class branch draws instead
  // of reading past the table.
  if (mode == 0 && v < (int)items.size()) {
    shown = items[v].name;
    cls = items[v].cls;
    eng::Obj pic = displayNewImage("img/items/" + std::to_string(v + 1) + ".png", kWindowX,
                                   kWindowY - 10);
    // Scales the picture to a width of 44, so a width of 88 gives 0.5. The test avoids dividing by
    // a zero width.
    if (pic.width() > 0) pic.setScale(44 / pic.width(), 44 / pic.width());
  } else {
    shown = "Class " + std::to_string(v + 1);
    chest = displayNewImage("img/map/building/10.png", kWindowX, kWindowY - 10);
    chest.setScale(1.4f, 1.4f);
  }
  eng::Obj label = displayNewText(shown, kWindowX, kWindowY + 40, "", 18, 1, eng::Align::Center);
  // A class without a colour of its own falls back to the dialogs' yellow.
  const eng::Color tint = itemClassColour(cls).value_or(kYellow);
  label.setFill(tint);
  chest.setFill(tint);
  displayArrows(kWindowX, kWindowY + 40, arrowSpacing(label), mapEditorChoose7, 50, max, kYellow);
}

void mapEditorChoose7Accept() {
  int mode = arrowSlot(49) + 1, choice = arrowSlot(50) + 1;
  arrowSlot(49) = arrowSlot(50) = 0;
  // The data says how to read the owner field: 1 makes it an item number, 2 a class number, both
  // counted from 1.
  place(10, double(mode), choice);
}

}  // namespace bv
