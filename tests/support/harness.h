// Headless harness: the game in a temporary documents directory with a
// virtual clock. Tests touch the screen by coordinates and read what the
// display shows, what is stored and what is played.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/core/state.h"

namespace bvt {

struct Shown {
  eng::Obj obj;
  std::string text;  // texts
  std::string path;  // images
  float x, y, alpha;
};

// Visible texts / images in draw order (alpha > 0, on screen).
std::vector<Shown> texts();
std::vector<Shown> images();
bool showsText(const std::string& s);
const Shown* findText(const std::string& s);
const Shown* findImage(const std::string& pathSuffix);
int countImages(const std::string& pathSuffix);

// Input and time.
void tap(float x, float y);
void press(float x, float y);
void release(float x, float y);
void back();
void advance(int64_t ms);

// Files of the temporary documents directory.
std::string docPath(const std::string& name);
void writeDoc(const std::string& name, const std::string& content);
std::string readDoc(const std::string& name);
// Faults in the folder (eng::setStorageProbe; the fixture removes the probe):
// every step that changes it from now on appended to `steps` as "step name",
// `before` called ahead of each; or the n-th step from now (0 the next)
// failing as on a full disk. eng::setStorageProbe({}) ends either.
void recordStorageSteps(std::vector<std::string>* steps, std::function<void(const std::string&)> before = {});
void refuseStorageStep(size_t n);

// Base fixture: fresh headless engine, temp documents dir, game state reset,
// seeded random, virtual clock. Does not start the game; call startGame().
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs the start-up as the binary does (simulator: menu at once).
  void startGame(bool simulator = true);
  std::string dir_;
};

}  // namespace bvt
