// brv_artgen <outdir> <fontfile>: draws every picture and synthesises every
// sound of the game into <outdir>, copies the font, and lists what it wrote
// in <outdir>/manifest.txt.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "jobs.h"
#include "text.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <outdir> <fontfile>\n", argv[0]);
    return 2;
  }
  fs::path out = argv[1];
  std::string fontFile = argv[2];
  // IMG_Init returns the set of codecs that are ready, so both bits must be present; one alone
  // still stops the run.
  if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != (IMG_INIT_PNG | IMG_INIT_JPG)) {
    std::fprintf(stderr, "artgen: image codecs unavailable: %s\n", IMG_GetError());
    return 1;
  }
  if (!art::initFont(fontFile)) {
    std::fprintf(stderr, "artgen: cannot open font %s\n", fontFile.c_str());
    return 1;
  }
  // These calls must come before the job list is used: the directories, the workers and the
  // manifest all go by it.
  art::registerUnits();
  art::registerKit();
  art::registerScenes();
  art::registerCities();
  art::registerHeroes();
  art::registerSpells();
  art::registerItems();
  art::registerMap();
  art::registerTutorial();
  art::registerSplash();
  art::registerSounds();

  auto& all = art::jobs();
  std::error_code ec;
  // Directories are made before the workers start, so the threads only have to write files.
  for (auto& j : all) fs::create_directories((out / j.path).parent_path(), ec);
  fs::create_directories(out / "fonts", ec);

  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logMu;
  // hardware_concurrency may return 0 when the count is unknown, and the outer max still gives one
  // worker. With 32 hardware threads the cap leaves 16.
  unsigned n = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t)
    pool.emplace_back([&] {
      // next++ is atomic, so each index goes to one worker. The list must not change while the
      // pool runs.
      for (size_t i; (i = next++) < all.size();) {
        std::string full = (out / all[i].path).string();
        if (!all[i].run(full)) {
          std::lock_guard<std::mutex> lk(logMu);
          std::fprintf(stderr, "artgen: failed to write %s\n", full.c_str());
          ++failures;
        }
      }
    });
  // Joining comes before failures is tested and before IMG_Quit, since workers may be encoding
  // until then.
  for (auto& t : pool) t.join();

  fs::copy_file(fontFile, out / "fonts/Zurevava.ttf", fs::copy_options::overwrite_existing, ec);
  // copy_file clears ec on success, so an error left by the directory calls does not reach this
  // test.
  if (ec) {
    std::fprintf(stderr, "artgen: cannot copy font: %s\n", ec.message().c_str());
    ++failures;
  }
  std::vector<std::string> names;
  for (auto& j : all) names.push_back(j.path);
  names.push_back("fonts/Zurevava.ttf");
  // Sorting keeps the manifest independent of registration order.
  std::sort(names.begin(), names.end());
  std::ofstream man(out / "manifest.txt");
  for (auto& s : names) man << s << "\n";
  if (!man) ++failures;
  IMG_Quit();
  return failures ? 1 : 0;
}
