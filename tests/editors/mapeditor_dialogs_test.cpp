// The placement dialogs: what "Confirm" writes, what "Cancel" keeps, the
// selector slots and their resets, refusals and repeated taps.
#include "editors/mapeditor_fixture.h"

using namespace bv;
using namespace bvt;

namespace {

// Returns a reference into the shared selector values, so a test can set a slot as well as read
// it. A value set this way shows after the dialog is drawn again.
int& slot(int i) { return G().arrows[i]; }

TEST_F(MapEditorTest, CastlesGetTheNextCityIdAndKeepItAfterARemoval) {
  for (int k = 1; k <= 3; ++k) {
    placeAt(3, 1, 2 + k, 3);
    ASSERT_TRUE(dialogShown());
    if (k == 2) {
      ASSERT_TRUE(stepSlot(14, +1));  // owner 2
      advance(5);
      EXPECT_TRUE(dialogShown());
      // Stepping a selector redraws the dialog, and the touched cell has to survive that, or
      // Confirm would write elsewhere.
      EXPECT_EQ(G().eeee, (std::array<int, 2>{4, 3}));
    }
    confirm();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(G().wait, 0);
  }
  // In these rows the fourth value is the city id and the last one the owner, which is slot 14
  // plus 1. The third castle is back at owner 1 because Confirm resets the slot.
  EXPECT_EQ(toJson(cellAt(3, 3)), json::parse("[1,0,1,1,null,1]"));
  EXPECT_EQ(toJson(cellAt(4, 3)), json::parse("[1,0,1,2,null,2]"));
  EXPECT_EQ(toJson(cellAt(5, 3)), json::parse("[1,0,1,3,null,1]"));
  EXPECT_EQ(slot(14), 0);
  useTool(3, 0);
  tapView(5, 3);
  EXPECT_EQ(cellAt(5, 3).code, 0);
  placeAt(3, 1, 6, 3);
  confirm();
  // The castle with id 3 was erased, but its id is not handed out again: the counter moves on to
  // 4.
  EXPECT_EQ(cellNumber(cellAt(6, 3).data), 4);
}

TEST_F(MapEditorTest, ArmiesStoreTheirRecordAndTheNextKeepsTheAmount) {
  placeAt(4, 1, 5, 5);
  ASSERT_TRUE(dialogShown());
  EXPECT_TRUE(bvt::showsText("Standard"));
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(stepSlot(54, +1));
    advance(5);
  }
  EXPECT_TRUE(bvt::showsText("100"));
  // Four steps lead through five amounts to 100; a further step has no live arrow.
  EXPECT_FALSE(stepSlot(54, +1));  // the last amount
  confirm();
  const MapCell& c = cellAt(5, 5);
  // The code is asserted first because std::get throws when the cell holds another kind of data.
  ASSERT_EQ(c.code, 843);
  EXPECT_EQ(std::get<WildArmy>(c.data), (WildArmy{armyCountries()[0], 2, 1, 100, 1}));
  EXPECT_TRUE(canField(armyCountries()[0], 2, 1));  // tiers 2, 1 and 1
  EXPECT_EQ(toJson(std::get<WildArmy>(c.data)),
            json::parse(R"({"country":")" + armyCountries()[0] +
                        R"(","tier":2,"btype":1,"amount":100,"difficulty":1})"));

  // The tool is still chosen, so a tap on a free cell opens the next dialog. Unlike a castle's
  // owner, the amount is carried over.
  tapView(6, 5);
  ASSERT_TRUE(dialogShown());
  EXPECT_TRUE(bvt::showsText("2"));
  EXPECT_TRUE(bvt::showsText("Standard"));
  EXPECT_TRUE(bvt::showsText("100"));
}

TEST_F(MapEditorTest, ConfirmIsOfferedOnlyForArmiesACountryCanField) {
  struct Case {
    int tier, btype;
    bool ok;
  } cases[] = {{2, 1, true}, {3, 1, true}, {4, 1, false}, {3, 2, true}, {4, 2, false}};
  // A country whose units stop at tier 3 (a made-up one, for the rule).
  CountryRecord small;
  small.units.resize(3);
  tablesMut().countries.emplace_back("smallball", small);
  // The made-up country sits in the shared tables until the pop below. EXPECT rather than ASSERT
  // lets the test reach that pop after a failure.
  for (const Case& c : cases) EXPECT_EQ(canField("smallball", c.tier, c.btype), c.ok) << c.tier;
  tablesMut().countries.pop_back();
  for (const CountryId& id : armyCountries())
    for (int t = 2; t <= 5; ++t) EXPECT_TRUE(canField(id, t, 1) && canField(id, t, 2)) << id;
}

TEST_F(MapEditorTest, TheArmyEraserRemovesAtOnceWithoutADialog) {
  placeAt(4, 2, 5, 5);
  confirm();
  useTool(4, 0);
  tapView(5, 5);
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(cellAt(5, 5).code, 0);
  // Erasing must clear the army record along with the code, so the variant is back to its empty
  // alternative.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(cellAt(5, 5).data));
}

TEST_F(MapEditorTest, ASecondBaseIsRefusedAndTheMapStaysBlockedUntilCancel) {
  placeAt(3, 4, 7, 7);
  EXPECT_TRUE(bvt::showsText("Capture the flag"));
  confirm();
  const MapCell& base = cellAt(7, 7);
  EXPECT_EQ(base.code, 4);
  EXPECT_EQ(std::get<GameDate>(base.data), (GameDate{1, 1, 1, 1}));
  EXPECT_EQ(base.owner, 0);
  // The game type and the base's position are kept together: type 3 with the base at 7, 7.
  EXPECT_EQ(G().me_local, (MapMode{3, 7, 7}));
  EXPECT_EQ(typeLabel(), "Cap");

  tapView(3, 3);
  EXPECT_TRUE(bvt::showsText("You can't set \n2 capture points."));
  EXPECT_FALSE(bvt::showsText("Confirm"));
  G().me = {1, 2};  // a paint tool: the map cells still take nothing
  tapView(4, 4);
  EXPECT_EQ(cellAt(4, 4).ground, 1);
  // Cancel lifts the block left by the refusal, and the same touch that was ignored before now
  // paints the cell.
  cancel();
  tapView(4, 4);
  EXPECT_EQ(cellAt(4, 4).ground, 2);
  EXPECT_EQ(cellAt(3, 3).code, 0);
}

TEST_F(MapEditorTest, AHeldBaseStoresItsDate) {
  slot(44) = 2;  // left from an earlier dialog: shown and stored
  placeAt(3, 4, 6, 6);
  ASSERT_TRUE(stepSlot(11, +1));
  advance(5);
  EXPECT_TRUE(bvt::showsText("Hold flag until:"));
  for (const char* t : {"Day:", "Week:", "Month:", "Year:"}) EXPECT_TRUE(bvt::showsText(t)) << t;
  ASSERT_TRUE(stepSlot(46, +1));
  advance(5);
  ASSERT_TRUE(stepSlot(47, +1));
  advance(5);
  confirm();
  // Slots 44 to 47 count from 0 and the stored date from 1, so 2, 0, 1, 1 becomes {3, 1, 2, 2}.
  EXPECT_EQ(std::get<GameDate>(cellAt(6, 6).data), (GameDate{3, 1, 2, 2}));
  EXPECT_EQ(G().me_local, (MapMode{4, 6, 6}));
  for (int s : {11, 44, 45, 46, 47}) EXPECT_EQ(slot(s), 0) << s;
  EXPECT_EQ(typeLabel(), "Hold");
}

TEST_F(MapEditorTest, SpellTowersStoreKindAndSpecialSpell) {
  auto specials = specialSpells();
  ASSERT_GE(specials.size(), 2u);
  placeAt(3, 6, 5, 5);
  EXPECT_TRUE(bvt::showsText("Buffs"));
  slot(12) = 2;
  mapEditorChoose6();
  EXPECT_TRUE(bvt::showsText("All spells"));
  // Position 0 of slot 20 is "All spells" and position k is special spell k, so as many steps as
  // there are specials end on the last one.
  for (size_t k = 0; k < specials.size(); ++k) {
    ASSERT_TRUE(stepSlot(20, +1));
    advance(5);
  }
  EXPECT_TRUE(bvt::showsText(spell(specials.back())->name));
  EXPECT_FALSE(stepSlot(20, +1));
  slot(20) = 2;
  slot(12) = 0;  // back to "Buffs": the browsed special spell stays
  mapEditorChoose6();
  EXPECT_TRUE(bvt::showsText("Buffs"));
  confirm();
  // The kind is stored as slot 12 plus 1, but the special spell as slot 20 itself, since 0 already
  // has a meaning there. It is written even though the kind is "Buffs".
  EXPECT_EQ(toJson(cellAt(5, 5)), json::parse("[1,0,6,1,null,2]"));
  EXPECT_EQ(slot(12), 0);
  EXPECT_EQ(slot(20), 0);
}

TEST_F(MapEditorTest, ChestsStoreModeAndChoiceAndTheSharedSlotIsLowered) {
  placeAt(3, 10, 5, 5);
  EXPECT_TRUE(bvt::showsText("Select by name:"));
  EXPECT_TRUE(bvt::showsText(tables().items[0].name));
  slot(50) = 6;
  mapEditorChoose7();
  EXPECT_TRUE(bvt::showsText(tables().items[6].name));
  ASSERT_TRUE(stepSlot(49, +1));  // "Random by class:"
  advance(5);
  int classes = (int)tables().i_c_colors.size();
  // Slot 50 holds the item index in one mode and the class index in the other. Switching modes
  // lowers an index of 6 to the last class, or it would point past the class list.
  EXPECT_EQ(slot(50), classes - 1);
  EXPECT_TRUE(bvt::showsText("Class " + std::to_string(classes)));
  confirm();
  EXPECT_EQ(toJson(cellAt(5, 5)), json::parse("[1,0,10,2,null," + std::to_string(classes) + "]"));

  placeAt(3, 10, 6, 5);
  slot(50) = 6;
  mapEditorChoose7();
  confirm();
  // The mode is back at "by name" for the next chest, and item index 6 is stored as 7.
  EXPECT_EQ(toJson(cellAt(6, 5)), json::parse("[1,0,10,1,null,7]"));
}

TEST_F(MapEditorTest, CancelKeepsTheCellAndTheSelectorValues) {
  cellAt(5, 5).env = 3;
  placeAt(3, 1, 5, 5);
  ASSERT_TRUE(stepSlot(14, +1));
  advance(5);
  cancel();
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(cellAt(5, 5).code, 0);
  EXPECT_EQ(cellAt(5, 5).env, 0);  // the building tool cleared it at the touch
  EXPECT_EQ(slot(14), 1);
  // An id is taken at Confirm, not when the dialog opens, so a cancelled castle leaves no gap.
  EXPECT_EQ(G().me_map2.nextCity, 1);
  tapView(5, 5);
  EXPECT_TRUE(bvt::showsText("2"));
}

TEST_F(MapEditorTest, ADoubleTapOnConfirmPlacesOnce) {
  placeAt(3, 1, 5, 5);
  tap(kConfirmX, kFootY);
  tap(kConfirmX, kFootY);
  advance(5);
  tap(kConfirmX, kFootY);
  // The first tap closes the dialog and uses id 1. Had a later tap counted too, the counter would
  // stand above 2.
  EXPECT_EQ(G().me_map2.nextCity, 2);
  EXPECT_EQ(cellNumber(cellAt(5, 5).data), 1);
}

TEST_F(MapEditorTest, TheTouchThatOpensADialogDoesNotPressItsButtons) {
  // View cell 3, 8 lies under "Confirm", 7, 8 under "Cancel".
  useTool(3, 1);
  tapView(3, 8);
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(cellAt(3, 8).code, 0);
  cancel();
  tapView(7, 8);
  // The wait gives the opening touch time to reach a button wrongly, which would close the dialog
  // again.
  advance(5);
  EXPECT_TRUE(dialogShown());
  // A later touch on the button works.
  confirm();
  EXPECT_EQ(cellAt(7, 8).code, 1);
}

TEST_F(MapEditorTest, ControlsStayLiveWhileADialogIsOpen) {
  placeAt(3, 1, 5, 5);
  nextSecond();
  pickTab(1);  // a redraw: the dialog goes, the cell stays
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(G().wait, 0);
  EXPECT_EQ(cellAt(5, 5).code, 0);
  tap(kConfirmX, kFootY);  // where "Confirm" stood
  // The buttons have to go with the dialog: a leftover Confirm would place a castle and raise the
  // counter.
  EXPECT_EQ(G().me_map2.nextCity, 1);
}

}  // namespace
