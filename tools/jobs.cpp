/*
 * Registering a file only queues a closure; the canvas, the drawing, the check and the saving
 * happen when that job is run with its full path. Pictures queue two jobs from one drawing, at
 * scales 1 and 2, and those added through png are also kept by path so that picture can redraw
 * them inside another. That lookup takes no lock, so registering must be finished before jobs run
 * in parallel. Sounds queue one job, which synthesises the samples and writes them as a WAV file.
 */
#include "jobs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>

namespace art {

std::vector<Job>& jobs() {
  static std::vector<Job> j;
  return j;
}

std::string doubledName(const std::string& path) {
  size_t dot = path.rfind('.'), slash = path.rfind('/');
  // A dot before the last slash belongs to a folder, so a.b/c becomes a.b/c@2x.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

namespace {
struct Drawing {
  int w, h;
  std::function<void(Canvas&)> draw;
};
std::map<std::string, Drawing>& drawings() {
  static std::map<std::string, Drawing> d;
  return d;
}
}  // namespace

Canvas picture(const std::string& path, float pixelScale) {
  auto it = drawings().find(path);
  // Pictures added through jpg are not in the map and end up here too.
  if (it == drawings().end()) return Canvas(1, 1, pixelScale);
  Canvas c(it->second.w, it->second.h, pixelScale);
  it->second.draw(c);
  return c;
}

// Each picture is drawn twice from the same shapes: at one pixel per unit and,
// for large windows, at two.
void png(const std::string& path, int w, int h, std::function<void(Canvas&)> draw) {
  png(path, w, h, std::move(draw), nullptr);
}

void png(const std::string& path, int w, int h, std::function<void(Canvas&)> draw,
         std::function<bool(const Canvas&)> check) {
  // Registering a path again replaces its drawing here but still queues two more jobs.
  drawings()[path] = Drawing{w, h, draw};
  for (float k : {1.f, 2.f})
    jobs().push_back({k == 1.f ? path : doubledName(path), [w, h, k, draw, check](const std::string& full) {
                        Canvas c(w, h, k);
                        draw(c);
                        if (check && !check(c)) {
                          std::fprintf(stderr, "artgen: %s fails its check\n", full.c_str());
                          return false;
                        }
                        return c.savePng(full);
                      }});
}

void jpg(const std::string& path, int w, int h, std::function<void(Canvas&)> draw) {
  for (float k : {1.f, 2.f})
    jobs().push_back({k == 1.f ? path : doubledName(path), [w, h, k, draw](const std::string& full) {
                        Canvas c(w, h, k);
                        // JPEG has no transparency, so the ground is painted white first.
                        c.clear(hex(0xffffff));
                        draw(c);
                        return c.saveJpg(full, 90);
                      }});
}

void wav(const std::string& path, std::function<std::vector<float>()> synth) {
  jobs().push_back({path, [synth](const std::string& full) { return writeWav(full, synth()); }});
}

static void put32(std::ofstream& f, uint32_t v) {
  // The low byte goes first, as WAV requires, whatever the machine's own order.
  for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 255));
}
static void put16(std::ofstream& f, uint16_t v) {
  f.put(char(v & 255));
  f.put(char(v >> 8));
}

bool writeWav(const std::string& full, const std::vector<float>& s, int rate) {
  std::ofstream f(full, std::ios::binary);
  if (!f) return false;
  uint32_t bytes = uint32_t(s.size() * 2);
  f.write("RIFF", 4);
  // The size leaves out the first 8 bytes of the 44-byte header, hence 36.
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, uint32_t(rate));
  put32(f, uint32_t(rate * 2));
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  // Clamping prevents wrap-around: 1.5 is written as 32767, and 0.5 as 16384.
  for (float v : s) put16(f, uint16_t(int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f))));
  return bool(f);
}

}  // namespace art
