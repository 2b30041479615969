/*
 * Gives registerTutorial and registerSounds empty bodies, so calling them registers nothing.
 */
#include "jobs.h"
namespace art {








void registerTutorial() {}
void registerSounds() {}
}  // namespace art
