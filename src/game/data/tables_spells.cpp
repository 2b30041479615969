// Hero spells, items with their stat labels, and the mounts.
#include "game/data/tables.h"

namespace bv {

namespace {

// name, target, description, icon, cures, layer, turns, mana, category
const SpellRecord kSpells[] = {
    {"Heal", 1, "Brings back 1 to 5 fallen soldiers of your stack, never more than it started with.",
     "", 0, 0, 0, 10, 1},
    {"Rage", 1, "Your stack strikes 10% harder for 3 turns. Cures Feeble instead when it is weakened.",
     "rage", 7, 1, 3, 15, 1},
    {"Vulnerable", 2, "Strikes on the enemy stack deal 10% more damage for 3 turns. Removes its Stoneskin instead.",
     "vulnerable", 5, 0, 3, 15, 2},
    {"Acurated", 1, "The next strike of your stack that is not too weak surely hits. Removes Blur instead.",
     "acurated", 6, 1, 2, 20, 1},
    {"Stoneskin", 1, "Strikes on your stack deal 10% less damage until it is hit. Removes Vulnerable instead.",
     "stoneskin", 3, 0, 3, 15, 1},
    {"Blur", 2, "The enemy stack's outlines blur: strikes on it hit half as often for 2 turns. Removes Acurated instead.",
     "blur", 4, 1, 2, 15, 2},
    {"Feeble", 2, "The enemy stack strikes 10% weaker for 3 turns. Removes its Rage instead.",
     "feeble", 2, 1, 3, 15, 2},
    {"Haste", 1, "Your stack reaches farther and is harder to hit for 3 turns. Removes Slow instead.",
     "haste", 9, 0, 3, 20, 1},
    {"Slow", 2, "The enemy stack reaches less far and is easier to hit for 3 turns. Removes its Haste instead.",
     "slow", 8, 0, 3, 20, 2},
    {"Meteor Shower", 3, "Three to five meteors fall on random cells and crush the enemies they meet.",
     "", 0, 0, 0, 60, 3},
    {"Blast", 3, "A blast hits every enemy on the touched cell and the eight cells around it.",
     "", 0, 0, 0, 40, 3},
    {"Roots", 2, "Roots hold the enemy stack in place for 2 turns; it can still strike.",
     "roots", 0, 0, 2, 25, 2},
    {"Charge", 2, "Your hero charges the enemy stack; the damage grows with the hero's attack and level.",
     "", 0, 0, 3, 30, 3},
    {"Illusion", 1, "Makes a copy of your stack; one of the two is an illusion that falls at the first hit.",
     "", 0, 1, 4, 40, 3},
    {"Poison", 2, "The enemy stack loses a few soldiers at every turn for 3 turns, but never its last one.",
     "poison", 0, 1, 3, 20, 2},
    {"Transfer", 1, "Moves soldiers from one of your stacks to fill the losses of another.",
     "", 0, 0, 0, 15, 3},
    {"Guard", 1, "One of your stacks guards another: enemy shots and spells aimed at it hit the guard.",
     "guard", 0, 0, 3, 25, 3},
};

// Hats 1-4, backs 5-8, left hand 9-12, right hand 13-16.
const ItemRecord kItems[] = {
    {"Iron Helmet", {{"def", 1}, {"uDef", 1}}, 1, "hat"},
    {"Thinking Cap", {{"int", 2}}, 1, "hat"},
    {"Feathered Hat", {{"att", 1}, {"uSpd", 1}}, 1, "hat"},
    {"Golden Crown", {{"att", 1}, {"def", 1}, {"int", 1}}, 1, "hat"},
    {"Red Cape", {{"uAtt", 1}}, 1, "back"},
    {"Travel Cloak", {{"uSpd", 1}, {"def", 1}}, 1, "back"},
    {"Mage Mantle", {{"int", 2}, {"uAcc", 1}}, 1, "back"},
    {"Wings of Glory", {{"uAtt", 1}, {"uSpd", 1}}, 1, "back"},
    {"Wooden Shield", {{"uDef", 1}}, 1, "left"},
    {"Tower Shield", {{"uDef", 2}, {"def", 1}}, 1, "left"},
    {"Spyglass", {{"uAcc", 2}}, 1, "left"},
    {"Spell Book", {{"int", 3}}, 1, "left"},
    {"Sabre", {{"uAtt", 1}, {"att", 1}}, 1, "right"},
    {"Long Spear", {{"uAtt", 2}}, 1, "right"},
    {"Musket", {{"uAtt", 1}, {"uAcc", 1}}, 1, "right"},
    {"Magic Wand", {{"int", 2}, {"att", 1}}, 1, "right"},
};

}  // namespace

// Each list is replaced, not extended: two by assign, one by plain assignment, and the mounts by a
// clear before the loop. A second call on the same Tables therefore gives the same lists without
// duplicates, and rows added in between are lost.
void fillSpellsAndItems(Tables& t) {
  // The copy keeps the table's order, which the cures column depends on: it names other rows by
  // position, counted from 1. Rage is row 2 and carries 7, which is Feeble; Feeble is row 7 and
  // carries 2. A row inserted in the middle would shift these numbers.
  t.spells.assign(std::begin(kSpells), std::end(kSpells));
  // Position matters here too. By the numbering given above the table, chest item 13 of the Three
  // Crowns map is the Sabre, the first right-hand item, so a row inserted earlier would change
  // what that number picks.
  t.items.assign(std::begin(kItems), std::end(kItems));
  // The keys must match those in the item rows exactly; these seven cover every key kItems uses.
  // The Iron Helmet's "def" and "uDef" are two separate stats with two labels, so a new key in an
  // item row needs its label here.
  t.items_att = {{"uAtt", "Unit attack: "},   {"uDef", "Unit defense: "},
                 {"uAcc", "Unit accuracy: "}, {"uSpd", "Unit speed: "},
                 {"att", "Attack: "},         {"def", "Defense: "},
                 {"int", "Intelligence: "}};
  // Drawing order of the seven mounts: the camel and the winged horse are
  // drawn over their rider, the others under.
  t.horses.clear();
  // n is the mount number as the hero rows write it, 1 to 7, so mount n lands at index n - 1. The
  // finished list reads 0, 0, 0, 0, 1, 1, 0.
  for (int n = 1; n <= 7; ++n) t.horses.push_back(HorseRecord{n == 5 || n == 6 ? 1 : 0});
}

}  // namespace bv
