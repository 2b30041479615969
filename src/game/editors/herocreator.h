// The hero editor's screens and the pieces they share: the browser, the
// one-screen editor, the step-by-step screens and the player's file "heroes".
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "game/data/records.h"
#include "game/editors/editors.h"

namespace bv {

// ---- screens ---------------------------------------------------------------------------
void heroCreator01(int id);          // "Edit" of the hero at catalogue position id (1-based)
void heroCreatorInit();              // "New"
void heroCreatorNew();               // the one-screen editor
bool addAttr(const eng::Touch& t, const eng::Obj& toggle);  // toggle carries its id in "c"
void heroCreatorSaveNew();
void heroCreatorSave();              // stores the hero hcc describes
void heroDelete(int id, std::function<void()> f);
void heroDelete01();
void heroDelete02();
void heroDelete2(int id, std::function<void()> f);

void heroCreator1();                                       // country choice
bool heroCreator2(const eng::Touch& t, const eng::Obj& icon);   // icon carries "c"
void heroCreator3();                                       // attributes
void heroCreator5();                                       // mount
bool heroCreator6(const eng::Touch& t, const eng::Obj& mount);  // mount carries "n"
void heroCreator4();                                       // stats

// ---- shared pieces -----------------------------------------------------------------------
// Number of built-in rows at the head of the catalogue.
int builtInHeroCount();
// The player's rows of the catalogue, in catalogue order.
std::vector<HeroType> playerHeroRows();
// Countries a hero can be made for: those with at least one unit tier, in
// the country table's order.
std::vector<CountryId> editorCountries();
// The hero the working record describes (country, mount, overlays, stats, name).
HeroType draftHero();

// Writes rows as the file "heroes" and, only when that worked, makes them
// the catalogue's player rows. A stored file that is not what the catalogue
// read is kept under a backup name first.
bool storeHeroes(const std::vector<HeroType>& rows);

// Clears the screen and draws a background with a half-transparent panel.
void heroBackdrop(const std::string& background, const std::string& title);
// An arrow stepping hcc.pos (stat 0) or hcc.stats[stat - 1] through the kit.
void heroArrow(float x, float y, int step, bool dimmed, const std::function<void()>& redraw,
               int stat = 0);
// A text whose left edge is at x (texts are placed by their centre).
eng::Obj heroLabel(const std::string& text, float left, float y, float size);
// A centred text in a colour, over a dark shadow so that red and yellow
// stay legible on the wooden plates.
eng::Obj heroColouredText(const std::string& text, float x, float y, float size, eng::Color colour);
// A small plate with a title.
void heroBox(float x, float y, float w, float h, const std::string& title);
// Shown over the screen when a write of "heroes" failed.
void showCouldNotSave();

}  // namespace bv
