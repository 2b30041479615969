#include "jobs.h"
namespace art {




void registerHeroes() {}
void registerSpells() {}
void registerItems() {}
void registerMap() {}
void registerTutorial() {}
void registerSounds() {}
}  // namespace art
