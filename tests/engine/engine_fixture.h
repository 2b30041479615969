// Headless engine for the engine's own tests: virtual clock, empty scene, an
// asset folder in a temporary directory holding one small picture.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/services.h"

namespace enginetest {

// A 20 x 10 picture: left half red, right half blue, fully opaque.
inline std::string assetFolder() {
  static std::string dir = [] {
    std::string d = (std::filesystem::temp_directory_path() /
                     ("brv_engine_test_" + std::to_string(::getpid())))
                        .string();
    std::filesystem::create_directories(d + "/img");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    IMG_SavePNG(s, (d + "/img/block.png").c_str());
    SDL_FreeSurface(s);
    static const std::string removeAtExit = d;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return d;
  }();
  return dir;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(eng::initApp({.headless = true}));
    eng::setAssetDir(assetFolder());
    eng::clearScene();
    eng::resetScheduler();
    eng::clearLog();
    eng::seedRandom(7);
    eng::clearRandomScript();
  }
  void TearDown() override {
    eng::clearScene();
    eng::resetScheduler();
  }
};

}  // namespace enginetest
