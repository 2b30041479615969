// The Alliances dialog over the map: the current player's alliances with
// their expiry and daily shares seen from its side, the offers addressed to
// it, and an offer's details with accept and reject.
#include <algorithm>

#include "game/core/basic.h"
#include "game/core/left_text.h"
#include "game/scenario/alliances.h"

namespace bv {

namespace {

constexpr float kListX = 288, kListW = 180, kOffersX = 430, kOffersW = 100, kPanelsY = 122,
                kPanelsH = 244;
constexpr float kDetailsX = kMapDialogX, kLeft = 210;
constexpr int kRows = 3;

std::string dateLine(const GameDate& d) {
  return "Day: " + std::to_string(d.day) + ", Week: " + std::to_string(d.week) +
         ", Month: " + std::to_string(d.month) + ", Year: " + std::to_string(d.year);
}

void allianceRow(const AllianceRecord& a, int me, float y) {
  const int partner = a.first == me ? a.second : a.first;
  const int sign = a.first == me ? -1 : 1;  // what the viewer receives
  const float left = kListX - kListW / 2 + 12;
  leftText("Player " + std::to_string(partner), left, y, 13).setFill(ownerColour(partner)).setOutline(1);
  leftText("Expiration day:\n" + dateLine(a.expiry), left, y + 20, 9);
  eng::Obj daily = leftText("Daily: ", left, y + 40, 10);
  const float x = left + daily.contentWidth();
  signedText(eng::numText(sign * a.gold) + "% of gold", sign * a.gold, x, y + 40, 10);
  signedText(eng::numText(sign * a.minerals) + "% of resources", sign * a.minerals, x, y + 52, 10);
}

void offerRow(int index, int sender, float y) {
  displayNewText("Player " + std::to_string(sender), kOffersX, y, "", 12, 1, eng::Align::Center)
      .setFill(ownerColour(sender))
      .setOutline(1);
  eng::Obj details = displayNewImage("img/q_mark.png", kOffersX - 18, y + 24);
  eng::Obj reject = displayNewImage("img/exit.png", kOffersX + 18, y + 24);
  for (eng::Obj o : {details, reject}) o.setScale(0.7f, 0.7f).setNum("index", index);
  scListen(details, allianceDetails);
  scListen(reject, allianceCancel);
}

const AllianceOffer* offerAt(int n) {
  const auto& os = G().sc_all_o;
  return n >= 1 && n <= (int)os.size() ? &os[n - 1] : nullptr;
}

// Label, then the value on the right half of the details.
void detailLine(const std::string& label, float y) { leftText(label, kLeft, y, 14); }

// Which sender's offer each row of the list shows. Opened anew, the offers
// to the player in list order; redrawn after a reject, every offer keeps its
// row and the rejected one leaves its row empty, so that the next offer never
// moves under the finger that rejected.
void placeOffers(int me, bool keepRows) {
  GameState& g = G();
  std::vector<int> senders;
  for (const AllianceOffer& o : g.sc_all_o)
    if (o.terms.second == me) senders.push_back(o.terms.first);
  std::vector<int>& rows = g.offerRows;
  if (!keepRows) {
    rows.assign(senders.begin(), senders.begin() + std::min<size_t>(senders.size(), kRows));
    return;
  }
  for (int& sender : rows)
    if (!isInArray(sender, senders)) sender = 0;
}

// Position (1-based) in sc_all_o of the offer from the sender to the player.
int offerFrom(int sender, int me) {
  const auto& os = G().sc_all_o;
  for (int i = 0; i < (int)os.size(); ++i)
    if (os[i].terms.first == sender && os[i].terms.second == me) return i + 1;
  return 0;
}

void drawAlliances(bool keepRows) {
  GameState& g = G();
  if (!hideMapWindow()) return;
  const int me = g.sc_local.turn;
  gui(kListW, kPanelsH, kListX, kPanelsY, "Alliances", 1);
  gui(kOffersW, kPanelsH, kOffersX, kPanelsY, "Offers", 1);
  int rows = 0;
  for (const AllianceRecord& a : g.sc_all)
    if ((a.first == me || a.second == me) && rows < kRows) allianceRow(a, me, 44 + 66.0f * rows++);
  placeOffers(me, keepRows);
  for (int row = 0; row < (int)g.offerRows.size(); ++row)
    if (const int sender = g.offerRows[row]) offerRow(offerFrom(sender, me), sender, 48 + 64.0f * row);
  scButton(kListX, 266, "Exit", 14, [] { displayScenarioAlt(); }, 140);
  scButton(kOffersX, 266, "Make", 14, [] { allianceMake(); }, 90);
  g.djf = 0;
}

}  // namespace

// Light enough to stand out of the wood, a loss still plainly red.
eng::Color gainColour(int value) {
  if (value > 0) return {0.45f, 1, 0.35f};
  if (value < 0) return {1, 0.52f, 0.46f};
  return {1, 1, 1};
}

// A gain or a loss on the wooden panels: a broad dark rim keeps it clear
// of the wood's middle tones.
eng::Obj signedText(const std::string& text, int value, float x, float y, float size, eng::Align align) {
  eng::Obj t = align == eng::Align::Left ? leftText(text, x, y, size)
                                         : displayNewText(text, x, y, "", size, 1, align);
  t.setFill(gainColour(value)).setOutline(1.5f, eng::Color{0.12f, 0.05f, 0.02f});
  return t;
}

bool alliancesMenu(const ScTouch& e) {
  if (e.phase == eng::Phase::Ended) drawAlliances(false);
  return true;
}

bool allianceDetails(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended) return true;
  GameState& g = G();
  const AllianceOffer* found = offerAt(e.index);
  if (!found || found->terms.second != g.sc_local.turn || !hideMapWindow()) return true;
  const AllianceOffer o = *found;
  gui(288, 288, kDetailsX, kMapDialogY, "Offer Details", 1);
  const float right = 330;
  detailLine("Offer from:", 46);
  leftText("Player " + std::to_string(o.terms.first), right, 46, 14)
      .setFill(ownerColour(o.terms.first))
      .setOutline(1);
  detailLine("Offer:", 76);
  signedText(eng::numText(o.onceGold) + " gold", o.onceGold, right, 76, 12);
  signedText(eng::numText(o.onceMinerals) + " resources", o.onceMinerals, right, 94, 12);
  detailLine("Daily:", 124);
  signedText(eng::numText(o.terms.gold) + "% of gold", o.terms.gold, right, 124, 12);
  signedText(eng::numText(o.terms.minerals) + "% of resources", o.terms.minerals, right, 142, 12);
  displayNewText("Expiration date:", kDetailsX, 176, "", 14, 1, eng::Align::Center);
  const char* labels[4] = {"Day:", "Week:", "Month:", "Year:"};
  const int values[4] = {o.terms.expiry.day, o.terms.expiry.week, o.terms.expiry.month, o.terms.expiry.year};
  for (int i = 0; i < 4; ++i) {
    const float x = 236 + 68.0f * i;
    displayNewText(labels[i], x, 198, "", 11, 1, eng::Align::Center);
    displayNewText(eng::numText(values[i]), x, 216, "", 14, 1, eng::Align::Center);
  }
  struct Icon {
    const char* path;
    bool (*fn)(const ScTouch&);
    float x;
  };
  for (const Icon& i : {Icon{"img/exit.png", allianceCancel, kDetailsX - 40},
                        Icon{"img/accept.png", allianceAccept, kDetailsX + 40}}) {
    eng::Obj icon = displayNewImage(i.path, i.x, 258);
    icon.setNum("index", e.index);
    scListen(icon, i.fn);
  }
  return true;
}

bool allianceCancel(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || G().battle) return true;
  GameState& g = G();
  const AllianceOffer* o = offerAt(e.index);
  if (o && o->terms.second == g.sc_local.turn) g.sc_all_o.erase(g.sc_all_o.begin() + (e.index - 1));
  drawAlliances(true);
  return true;
}

bool acceptOffer(int n) {
  GameState& g = G();
  const AllianceOffer* found = offerAt(n);
  if (!found) return false;
  const AllianceOffer o = *found;
  ScenarioPlayer* s = playerById(o.terms.first);
  ScenarioPlayer* a = playerById(o.terms.second);
  if (!s || !a) return false;
  // Who pays a one-time amount must hold more than it.
  auto payable = [](int amount, int senderHas, int addresseeHas) {
    return amount > 0 ? senderHas > amount : amount < 0 ? addresseeHas > -amount : true;
  };
  if (!payable(o.onceGold, s->money, a->money) || !payable(o.onceMinerals, s->minerals, a->minerals))
    return false;
  // An alliance ends on the new day that reaches its expiry: one whose day
  // is already here or past would never end.
  if (o.terms.expiry.dayNumber() <= g.sc_local.date.dayNumber()) return false;
  s->money -= o.onceGold;
  a->money += o.onceGold;
  s->minerals -= o.onceMinerals;
  a->minerals += o.onceMinerals;
  g.sc_all.push_back(o.terms);
  g.sc_all_o.erase(g.sc_all_o.begin() + (n - 1));
  return true;
}

bool allianceAccept(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended || G().battle) return true;
  const AllianceOffer* o = offerAt(e.index);
  if (o && o->terms.second == G().sc_local.turn) acceptOffer(e.index);
  displayScenario();
  return true;
}

}  // namespace bv
