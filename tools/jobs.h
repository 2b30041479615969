// The list of every file the generator writes, filled by the register*
// functions of each drawing module and run in parallel by main.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace art {

struct Job {
  std::string path;               // relative to the output folder
  std::function<bool(const std::string& fullPath)> run;
};

std::vector<Job>& jobs();
// "img/a/b.png" -> "img/a/b@2x.png": the twice-as-dense variant of a picture.
std::string doubledName(const std::string& path);
// Pictures: each registers the plain file and its doubled variant.
void png(const std::string& path, int w, int h, std::function<void(Canvas&)> draw);
// The same, with a check of the drawn picture: a picture that fails it is
// reported and not written, and the generator fails.
void png(const std::string& path, int w, int h, std::function<void(Canvas&)> draw,
         std::function<bool(const Canvas&)> check);
// A picture registered with png, drawn afresh at a pixel scale (an empty
// 1 x 1 canvas when no picture has that path). For pictures made of others.
Canvas picture(const std::string& path, float pixelScale);
void jpg(const std::string& path, int w, int h, std::function<void(Canvas&)> draw);
// Mono samples in -1..1 at 22050 Hz, written as 16-bit PCM.
void wav(const std::string& path, std::function<std::vector<float>()> synth);
bool writeWav(const std::string& fullPath, const std::vector<float>& s, int rate = 22050);

// Drawing modules: each adds its files to jobs().
void registerUnits();
void registerKit();
void registerScenes();
void registerCities();
void registerHeroes();
void registerSpells();
void registerItems();
void registerMap();
void registerTutorial();
void registerSplash();
void registerSounds();

}  // namespace art
