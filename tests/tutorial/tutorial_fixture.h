// The tutorial played as a player plays it: the welcome question's "Yes",
// touches on the highlights and, in the scripted battle, on the stacks and
// cells the lessons point at, a second apart on the virtual clock.
#pragma once
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/scheduler.h"
#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/core/catalogue.h"
#include "game/core/state.h"
#include "game/tutorial/tutorial.h"
#include "support/harness.h"

namespace bvt {

constexpr const char* kFrame = "img/tutorial/tutorial.png";
constexpr float kHeroBodyX = 68, kHeroBodyY = 105;  // the left hero's body

// The highlight frame on screen (the computer's note puts one above it).
inline std::optional<Shown> highlight() {
  for (const Shown& s : images())
    if (s.path == kFrame) return s;
  return std::nullopt;
}

// The lesson on the overlay layer: its text object (invalid when none).
inline eng::Obj lesson() {
  eng::Obj found;
  for (const eng::Obj& o : bv::G().img_array[64])
    if (o.valid() && o.kind() == eng::Kind::Text && !o.text().empty()) found = o;
  return found;
}

// The box an object covers on screen.
inline bool inside(float x, float y, const eng::Obj& o) {
  eng::Box b = eng::boxOf(o);
  return std::fabs(x - b.cx) <= b.hw && std::fabs(y - b.cy) <= b.hh;
}

// The topmost object under a point whose picture path or text is given.
inline std::optional<Shown> shownAt(float x, float y, const std::string& what) {
  std::optional<Shown> out;
  for (const Shown& s : images())
    if (s.path == what && inside(x, y, s.obj)) out = s;
  for (const Shown& s : texts())
    if (s.text == what && inside(x, y, s.obj)) out = s;
  return out;
}

// A touch on what advances the tutorial: the touchable highlight or picture
// of the overlay.
inline void tapHighlight() {
  eng::Obj target;
  for (const eng::Obj& o : bv::G().img_array[64])
    if (o.valid() && o.hasHandler() && o.y() > 0) target = o;
  ASSERT_TRUE(target.valid()) << "nothing to touch at step " << bv::G().tutorialStep;
  tap(target.x(), target.y());
}

class TutorialTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    eng::useVirtualClock();
  }
  // First start: the welcome question, then "Yes".
  void startTutorialRun() {
    startGame(true);
    tap(360, 285);
  }
  // On to the scripted battle: the setup lessons' highlights touched.
  void runToTheBattle() {
    startTutorialRun();
    for (int i = 0; i < 7; ++i) tapHighlight();
  }
  static int step() { return bv::G().tutorialStep; }
  static const bv::Battle& battle() { return *bv::G().battle; }
  static bool hasStack(int col, int row, int side) {
    const auto& s = bv::G().battle->cell(row, col);
    return s && s->side == side;
  }
  // A person's tap on a battle cell, a wall-clock second after the last one.
  static void tapCell(int col, int row) {
    advance(1000);
    tap(bv::cellX(col), bv::cellY(row));
  }
  // Until the person's action has ended the turn and the computer's turn
  // has handed the move back (each turn end bumps the serial).
  static void computerTurn() {
    const int until = bv::G().battleSerial + 2;
    for (int ms = 0; ms < 20000 && bv::G().battleSerial < until; ms += 100) advance(100);
    advance(100);
  }
  // The enemies next to (col, row) in the given columns.
  static std::vector<std::pair<int, int>> enemiesNextTo(int col, int row, int from, int to) {
    std::vector<std::pair<int, int>> out;
    for (int r = 1; r <= 3; ++r)
      for (int c = from; c <= to; ++c)
        if (hasStack(c, r, 2) && std::abs(c - col) <= 1 && std::abs(r - row) <= 1)
          out.emplace_back(c, r);
    return out;
  }

  // The scripted battle from step 7 to the closing lesson as the lessons
  // ask, one action after the other; holdMs: how long the spell list is
  // pressed at step 11.
  struct Act {
    const char* what;
    std::function<void()> run;
  };
  static std::vector<Act> battleScript(int holdMs = 3000) {
    auto attack = [](int from, int to) {
      return [from, to] {
        auto e = enemiesNextTo(7, 2, from, to);
        if (!e.empty()) tapCell(e[0].first, e[0].second);
      };
    };
    return {
        {"select (1, 1)", [] { tapCell(1, 1); }},
        {"move to (2, 4)", [] { tapCell(4, 2); }},
        {"the computer's turn", computerTurn},
        {"select (2, 4)", [] { tapCell(4, 2); }},
        {"move to (2, 7)", [] { tapCell(7, 2), advance(1000); }},
        {"attack in column 8", attack(8, 8)},
        {"the computer's turn", computerTurn},
        {"touch the hero", [] { advance(1000), tap(kHeroBodyX, kHeroBodyY); }},
        {"hold a spell",
         [holdMs] {
           press(bv::spellCellX(1), bv::spellCellY(1));
           advance(holdMs);
           release(bv::spellCellX(1), bv::spellCellY(1));
         }},
        {"choose the sure hit", [] { tap(bv::spellCellX(4), bv::spellCellY(1)); }},
        {"cast it on (2, 7)", [] { tapCell(7, 2); }},
        {"the computer's turn", computerTurn},
        {"select (2, 7)", [] { tapCell(7, 2); }},
        {"attack beside it", attack(7, 8)},
        {"the computer's turn", computerTurn},
    };
  }
  // The step after each action from..to - 1 (all by default).
  static std::vector<int> playBattle(int holdMs = 3000, size_t from = 0, size_t to = 99) {
    std::vector<int> seen;
    auto script = battleScript(holdMs);
    for (size_t i = from; i < script.size() && i < to; ++i) {
      script[i].run();
      seen.push_back(step());
    }
    return seen;
  }
  static inline const std::vector<int> kBattleSteps{8, 8, 8, 9, 9, 9, 10, 11, 12, 13, 14, 15, 15, 15, 16};
};

}  // namespace bvt
