// The game's shared tables, under their own names, in one state record.
// resetGameState() gives the values the modules set when they load.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/messaging.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "game/data/records.h"

namespace bv {

// ---- battle records -------------------------------------------------------------
// Positional {spell id, turns left}; a guard adds the protector's column, row.
struct StackEffect {
  int spell = 0;
  int turns = 0;
  int col = 0, row = 0;  // guard only (spell 17)
  bool operator==(const StackEffect&) const = default;
};

struct BattleStack {
  CountryId country;
  int tier = 1;
  int facing = 1;  // 1 right (side 1), -1 left (side 2)
  int side = 1;
  int count = 0;
  int startCount = 0;
  std::vector<StackEffect> effects;
  int slot = 1;  // army slot 1..5
  eng::Obj area; // touch area of the last draw
  bool has(int status) const {
    for (auto& e : effects)
      if (e.spell == status) return true;
    return false;
  }
};

// The battle record. Cells are 1-based through cell(row, col).
struct Battle {
  std::array<std::array<std::optional<BattleStack>, 11>, 3> cells;
  int side = 1;                          // element 4: side to move
  std::array<int, 2> hero{0, 0};         // element 5
  std::array<std::map<int, int>, 2> cooldowns;  // element 6
  int mode = 0;                          // element 7
  std::string ground;                    // element 8 ("" = 0)
  std::array<int, 2> city{0, 0};         // element 9
  std::array<int, 2> reserved{0, 0};     // element 10
  std::array<int, 2> controller{0, 0};   // element 11
  bool shortForm = false;                // the result screen's short record
  bool over = false;  // a scenario battle's report shows: the record stays, nothing acts
  bool tutorial = false;                 // the guided tutorial's scripted battle

  std::optional<BattleStack>& cell(int row, int col) { return cells[row - 1][col - 1]; }
  const std::optional<BattleStack>& cell(int row, int col) const { return cells[row - 1][col - 1]; }
  static bool onField(int row, int col) { return row >= 1 && row <= 3 && col >= 1 && col <= 11; }
};

struct FastBattleHero {
  int id = 0;
  int hid = 0;
  std::vector<int> spells;
  std::vector<int> items;
  int mana = 0;
  int level = 1;
  Army army;
};

// {column, row, touch area, flag}; while spell 16 or 17 waits for its second
// touch, col/row hold the first pick as {row, column}.
struct Selection {
  int a = 0, b = 0;  // normally column, row
  eng::Obj area;
  int flag = 0;
};

// The hero editor's working record.
struct HeroDraft {
  int pos = 0;
  CountryId country;
  std::vector<int> attr;
  std::array<int, 3> stats{5, 5, 5};
  int horse = 1;
  std::string name = "Name";
};

// A hero delete confirmed with "Yes", waiting for its short deferral.
struct PendingDelete {
  int id = 0;                 // catalogue position, 1-based
  std::function<void()> f;    // the screen to show afterwards
  bool armed = false;         // a "Yes" is on its way: a second one is ignored
};

// ---- scenario records --------------------------------------------------------------
// A cell of the scenario map, 1-based {x, y}; {0, 0} is nothing.
struct CellXY {
  int x = 0, y = 0;
  bool operator==(const CellXY&) const = default;
};

struct ScenarioHero {
  int id = 0;       // identity; list positions change when heroes are removed
  int hid = 0;      // hero type: position in heroes (1-based)
  int owner = 0;    // player id
  int level = 1;
  int xp = 0;
  Army army;
  std::vector<int> items;   // worn
  std::vector<int> pocket;  // carried
  CellXY pos;
  int stamina = 5;
  int mana = 0;
  std::vector<int> spells;
  int commander = 0;  // 1: a starting hero (counted by the commanders rule)
  bool operator==(const ScenarioHero&) const = default;
};

// A cell of the castle screen's slide panel: slot 1..5, row 1 the garrison,
// 2 the hero; {0, 0} is none.
struct SlideCell {
  int slot = 0, row = 0;
  bool operator==(const SlideCell&) const = default;
};

// A city as the running scenario holds it (the map file's form is
// ScenarioCity).
struct ScCity {
  int owner = 0;  // player id, 0 nobody
  int cityid = 0;
  CountryId country;
  std::vector<std::string> buildings{"m", "1"};
  std::vector<int> buyable{0, 0, 0, 0, 0};  // tiers 1..5 at index 0..4
  int built = 0;  // 1 once a building was bought today
  Army army;      // the garrison
  bool operator==(const ScCity&) const = default;
};

struct ScenarioPlayer {
  int id = 0;  // its position in sc_players (1-based)
  CountryId country;
  int money = 5000;
  int minerals = 250;
  int alive = 1;
  int type = 0;  // 0 a person, 1 a computer player
  bool operator==(const ScenarioPlayer&) const = default;
};

// Positional {first side, second side, expiry, gold percent, minerals percent}.
struct AllianceRecord {
  int first = 0, second = 0;
  GameDate expiry;
  int gold = 0;      // > 0 first pays second, < 0 second pays first
  int minerals = 0;
  bool operator==(const AllianceRecord&) const = default;
};

// An offer: the alliance terms and one-time payments (> 0 sender pays).
struct AllianceOffer {
  AllianceRecord terms;
  int onceGold = 0;
  int onceMinerals = 0;
  bool operator==(const AllianceOffer&) const = default;
};

// The game record, element by element.
struct ScLocal {
  CellXY camera{5, 5};     // [1] camera centre
  int turn = 1;            // [2] id of the player whose turn it is
  CellXY selected{0, 0};   // [3] selected cell
  GameDate date;           // [4]
  int cityTop = 1;         // [5] first shown entry of the city list
  int heroTop = 1;         // [6] same for the hero list
  int mode = 1;            // [7] 1 kill others, 2 commanders, 3 capture, 4 hold base
  CellXY base{0, 0};       // [8] the capture base's cell
  bool operator==(const ScLocal&) const = default;
};

// The map editor's working map: view centre, players offered for castles,
// the next city id, name and description.
struct MapDraft {
  int cx = 5, cy = 5;
  int players = 4;
  int nextCity = 1;
  std::string name;
  std::string description;
};

// ---- online battle records ------------------------------------------------------
// A lobby message, positional {country, hero, device, kind[, fifth]}. The
// fifth field is the chosen inviter's device in the host's "confirm" and the
// five stack sizes in the inviter's answer.
struct LobbyMessage {
  CountryId country;
  int hero = 0;  // position in the built-in hero list, from 1
  int id = 0;    // the sender's deviceID
  std::string kind;
  int target = 0;                           // the host's confirm: its chosen inviter
  std::optional<std::array<int, 5>> sizes;  // the inviter's confirm
};

// One match per device: in the lobby, then inviting one host or confirming
// one inviter, then matched. Off: not on the lobby screen.
enum class LobbyPhase { Off, Open, Inviting, Confirming, Matched };

// Everything one lobby knows; the game's is G().lobby.
struct OnlineLobby {
  CountryId selectedCountry = "polandball";
  int hero = 1;  // this device's hero in the built-in list (slot 9 + 1)
  int type = 1;  // the setup's battle type, slot 5
  int connectCounter = 0;
  std::vector<LobbyMessage> aRooms;
  std::vector<LobbyMessage> aInvites;
  int deviceID = 0;  // 1 to 100000000, drawn at the first visit

  LobbyPhase phase = LobbyPhase::Off;
  // Inviting: the host we invited. Confirming: the inviter we confirmed when
  // it was also our host and we keep hearing its channel (crossed accepts).
  int host = 0;
  int chosen = 0;   // Confirming: the inviter we confirmed
  int tries = 0;    // connection tries since the last that worked
  bool retrying = false;
  eng::TimerId retry;
  bool noConnection = false;
  bool listening = false;  // the broker granted our channels
  bool hostLeft = false;  // Inviting: the host said "inactive" since
  eng::TimerId confirmWait;  // Confirming: the end of the wait for the answer
  bool noAnswer = false;     // the last wait ended without one (shown until the next touch)
  std::vector<CountryId> countries;  // eligible for the type at tier 5
  std::shared_ptr<eng::Messaging> client;
  // The senders answered with our "active" on this visit: when, when last
  // heard, and whether one more answer waits for them to fall quiet.
  struct Answered {
    int64_t at = 0, heard = 0;
    bool owed = false;
  };
  std::unordered_map<int, Answered> answered;
  bool owedCheck = false;  // a timer looks at the owed answers
  bool redrawQueued = false;
  // Held from entry to exit: timers and callbacks of an earlier visit see it gone.
  std::shared_ptr<int> alive;
  // The lists or the connection changed (the screen redraws).
  std::function<void()> changed;
  // A match: the other device's country and hero, and the shared sizes.
  std::function<void(const CountryId&, int, const std::array<int, 5>&)> matched;
};

struct GameState {
  // settings and news
  SettingsRecord config;
  NewsRecord shortRec{"", "", 0, 0, 1};  // "short"

  // kit registries
  std::vector<int> arrows;  // 1-based: arrows[slot]; size slots + 1
  std::array<std::vector<eng::Obj>, 65> img_array;     // layers 1..64
  std::array<std::vector<eng::TimerId>, 9> timer_array;  // groups 1..8
  std::array<std::string, 129> textFields;             // ids 1..128
  bool testMode = false;

  // catalogue
  std::vector<HeroType> heroes;
  std::vector<MapListEntry> maps;
  std::vector<std::string> keptFiles;  // backups of the player's files not yet told

  // battle
  std::optional<Battle> battle;
  std::vector<FastBattleHero> heroes_;
  int wait = 0;
  int inSpells = 0;
  Selection selectedBall;
  int spellid = 0;
  int afterMove = 0;
  long long llll = 0;
  std::array<std::array<eng::Obj, 11>, 3> sh;
  std::optional<WildArmy> aiBg;
  int battleSerial = 0;  // bumped at every turn end and battle start
  int aiReplannedTurn = -1;  // the computer turn that already had its second plan

  // screens
  int menu = 0;
  long long inside = 0;  // 0, 2 (slide panel open) or the wall-clock second of a castle redraw
  int count = 0, maxcount = 0;
  int incredits = 0;
  int tutorialStep = 0;
  std::array<int, 6> choose{0, 0, 1, 1, 0, 0};
  HeroDraft hcc;

  // ---- scenario (scenario/) ----------------------------------------------------------
  std::vector<std::vector<MapCell>> sc_map;  // sc_map[x - 1][y - 1], columns first
  std::vector<ScCity> sc_cities;
  std::vector<ScenarioHero> sc_heroes;
  std::vector<ScenarioPlayer> sc_players;    // player id = position (1-based)
  ScLocal sc_local;
  std::vector<CellXY> sc_resources;          // mine cells, columns then rows
  std::vector<AllianceRecord> sc_all;
  std::vector<AllianceOffer> sc_all_o;
  std::vector<ScenarioHero> tm_heroes;       // starting heroes being built
  std::vector<int> PtC;                      // controller per selection row (row n at n - 1)
  std::vector<CountryId> scn_all{"polandball", "greeceball", "byzantineball", "serbiaball",
                                 "russiaball", "britainball", "italyball", "franceball",
                                 "spainball", "gambiaball"};
  std::array<eng::Color, 5> colors{};        // owner colours for the run (0 nobody)
  int buildingOn = 0;
  int dontMoveCamera = 0;
  int displBl = 0;
  // castle screen: the slide panel's selection and the city it was made in,
  // the castle cell of the panel drawn last (not a hero's pos), the City
  // Hall's cost line shown last
  SlideCell slSel;
  int slSelCity = 0;
  CellXY exchangePos;
  eng::Obj costLine;
  int djf = 0;  // alliance offer: 0 seeds its amount selectors at the next draw
  int64_t offerOpenedAt = 0;  // alliance offer: clock (ms) when its screen was last seeded
  int64_t siegeOpenedAt = 0;  // siege dialog: clock (ms) when it was last drawn
  // Alliances dialog: the sender of the offer in each row of its list, 0 for
  // a row emptied by a reject
  std::vector<int> offerRows;
  int64_t st = 0;     // clock (ms) at the last touch begin on a hero's body
  int jdsajd = 0;     // index in sc_heroes of the hero whose information shows (or showed last)
  int jdsajd2 = 0;    // selected pocket box 1..4 of that dialog, 0 none
  int jdsajdId = 0;   // id of that hero: the selection is cleared for another
  int hst = 0;        // index in sc_heroes of the hero at the spell tower (or there last)
  // computer player: the serial of its latest run (a queued action of an
  // earlier run does nothing) and the heroes whose walks that run dropped
  int aiSerial = 0;
  std::vector<int> aiDropped;

  // ---- editors (editors/) ------------------------------------------------------------
  // Map editor: kept for the program's life (the menu's reset leaves it).
  std::array<int, 2> me{1, 1};               // tool: tab 1-4, palette entry
  std::array<int, 3> me_c{4, 5, 10};         // highest entry of tabs 1 to 3
  std::vector<std::vector<MapCell>> me_map;  // working grid, me_map[x-1][y-1]
  MapDraft me_map2;
  MapMode me_local;                          // game type and capture-base cell
  long long hhhh = 0;                        // wall second of the last full redraw
  std::array<int, 2> eeee{0, 0};             // cell of the open placement dialog
  int aa = 0;                                // list position awaiting the delete question
  long long ttt = 0;                         // wall second of the last carried-out delete
  int me_dialog = 0;                         // serial of the open panel, 0 none
  int me_serial = 0;                         // last panel serial handed out
  bool me_stale = false;                     // a skipped redraw waits for the next second
  bool me_catchUp = false;                   // that redraw is scheduled
  bool me_deleting = false;                  // a confirmed delete waits for its deferral
  // Hero editor: overlays offered (ids 1..attrs), the catalogue position of
  // the hero being edited (0: a new one), the delete waiting for "Yes" (the
  // hero editor's own aa).
  int attrs = 5;
  int wwww = 0;
  PendingDelete hc_aa;

  // ---- tutorial (tutorial/) ----------------------------------------------------------
  std::vector<int> tutPtC;            // the mock-up's controller per owner row (row n at n - 1)
  int64_t timeSinceStep10 = 0;        // first press on the tutorial's spell list (ms)
  std::optional<uint64_t> tutGameSeed;  // the game's own rolls while the tutorial's run

  // ---- credits and developer screens (credits/) --------------------------------------
  // The credits rows on screen (1..8): the picture whose climb recycles the
  // row, and the row's link panel.
  std::array<eng::Obj, 9> creditPicture;
  std::array<eng::Obj, 9> creditPanel;

  // ---- online battle (online/) ---------------------------------------------------------
  OnlineLobby lobby;
};

GameState& G();
void resetGameState();
// The owner colours as the static data gives them (a scenario start repaints
// its own "franceball" owner's).
void restoreOwnerColours();

// Cancellation groups of the game. The back key cancels all of them.
enum : int {
  kGroupAI = 1,        // battle computer player's touches (doTimer group 1)
  kGroupAnim = 20,     // battle animations and their completions
  kGroupSplash = 21,
  kGroupCredits = 22,
  kGroupScenario = 23,
  kGroupUi = 24,       // button fades, short redraw delays
  kGroupMapEditor = 25,  // the map editor's deferred redraws
  kGroupOnline = 26,     // the lobby's connection retries and waits
};

}  // namespace bv
