// The game's font, opened once per pixel size from the asset folder (or the
// system's copy), and the fallback fonts for the characters it lacks: other
// scripts and symbols are drawn with the first of the system's fonts that
// has them. None of the fallbacks is required: without them, or for a
// character none of them has, the game's font draws its box.
#include "engine/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/scene_internal.h"
#include "engine/services.h"

namespace eng {

std::vector<std::string> fontPlaces() {
  return {assetPath("fonts/Zurevava.ttf"), "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"};
}

// Plain weights: their strokes are as thick as the game font's bold ones.
std::vector<std::string> fallbackFontPlaces() {
  return {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",            // Latin, Greek, Cyrillic, symbols
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",     // Chinese, Japanese, Korean
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",  // the same, in a smaller file
  };
}

}  // namespace eng

namespace eng::detail {

namespace {

// ---- the game's font -------------------------------------------------------------
std::map<int, TTF_Font*> gFonts;  // by pixel size
std::string gFontDir;             // asset folder the fonts were opened from
std::string gFontPath;
bool gFontMissing = false;

// ---- the fallbacks -----------------------------------------------------------------
constexpr int kProbePx = 128;  // the size at which coverage and proportions are read

struct Fallback {
  std::string path;
  float scale = 1;                 // its pixel size per pixel of the game's font: x-heights match
  TTF_Font* probe = nullptr;       // at kProbePx, for coverage
  std::map<int, TTF_Font*> sized;  // by the game font's pixel size
};
std::vector<Fallback> gChain;
bool gChainOpened = false;

// Which font draws a character: one of the chain, or these.
constexpr int kMain = -1, kNone = -2, kUnknown = -3;
std::array<int, 128> gAsciiChoice = [] {  // kUnknown until asked
  std::array<int, 128> a;
  a.fill(kUnknown);
  return a;
}();
std::unordered_map<uint32_t, int> gChoice;

void forgetChoices() {
  gAsciiChoice.fill(kUnknown);
  gChoice.clear();
}

int xHeight(TTF_Font* f) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (!f || !TTF_GlyphIsProvided32(f, 'x') || TTF_GlyphMetrics32(f, 'x', &minx, &maxx, &miny, &maxy, &adv) != 0)
    return 0;
  return maxy;
}

void openChain() {
  gChainOpened = true;
  TTF_Font* main = TTF_OpenFont(gFontPath.c_str(), kProbePx);
  int mainX = xHeight(main);
  if (main) TTF_CloseFont(main);
  for (const std::string& p : fallbackFontPlaces()) {
    TTF_Font* probe = TTF_OpenFont(p.c_str(), kProbePx);
    if (!probe) continue;
    int x = xHeight(probe);
    float scale = mainX > 0 && x > 0 ? std::clamp(float(mainX) / float(x), 0.8f, 1.25f) : 1.0f;
    gChain.push_back(Fallback{p, scale, probe, {}});
  }
}

void closeChain() {
  for (Fallback& fb : gChain) {
    for (auto& [px, f] : fb.sized)
      if (f) TTF_CloseFont(f);
    TTF_CloseFont(fb.probe);
  }
  gChain.clear();
  gChainOpened = false;
  forgetChoices();
}

int choiceFor(TTF_Font* main, uint32_t cp) {
  int* known = cp < gAsciiChoice.size() ? &gAsciiChoice[cp] : nullptr;
  if (known && *known != kUnknown) return *known;
  if (!known) {
    if (auto it = gChoice.find(cp); it != gChoice.end()) return it->second;
  }
  int c = kNone;
  if (TTF_GlyphIsProvided32(main, cp)) {
    c = kMain;
  } else {
    if (!gChainOpened) openChain();
    for (size_t i = 0; i < gChain.size() && c == kNone; ++i)
      if (TTF_GlyphIsProvided32(gChain[i].probe, cp)) c = int(i);
  }
  if (known)
    *known = c;
  else
    gChoice.emplace(cp, c);
  return c;
}

bool fontHas(TTF_Font* main, int choice, uint32_t cp) {
  return TTF_GlyphIsProvided32(choice == kMain ? main : gChain[size_t(choice)].probe, cp) != 0;
}

// Combining marks and invisible joiners, which belong to the character before.
bool follows(uint32_t cp) {
  return (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
         (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F) || (cp >= 0x200B && cp <= 0x200F) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF);
}

TTF_Font* fallbackAt(int choice, int px) {
  Fallback& fb = gChain[size_t(choice)];
  auto it = fb.sized.find(px);
  if (it != fb.sized.end()) return it->second;
  int size = std::clamp(int(std::lround(float(px) * fb.scale)), 1, 640);
  return fb.sized[px] = TTF_OpenFont(fb.path.c_str(), size);
}

// Most lines are plain Latin letters the game's font has.
bool plainLine(TTF_Font* main, const std::string& line) {
  return std::all_of(line.begin(), line.end(), [&](char ch) {
    auto b = static_cast<unsigned char>(ch);
    return b < 0x80 && (gAsciiChoice[b] == kMain || choiceFor(main, b) == kMain);
  });
}

int widthIn(TTF_Font* f, const std::string& text) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 ? w : 0;
}

}  // namespace

TTF_Font* mainFont(int px) {
  px = std::clamp(px, 1, 512);
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  if (gFontDir != assetDir()) {
    closeFonts();
    gFontDir = assetDir();
  }
  auto it = gFonts.find(px);
  if (it != gFonts.end()) return it->second;
  TTF_Font* f = nullptr;
  if (gFontPath.empty() && !gFontMissing) {
    for (const std::string& p : fontPlaces()) {
      if ((f = TTF_OpenFont(p.c_str(), px))) {
        gFontPath = p;
        break;
      }
    }
    if (!f) {
      gFontMissing = true;
      logLine("font not found; texts are measured roughly and not drawn");
    }
  } else if (!gFontPath.empty()) {
    f = TTF_OpenFont(gFontPath.c_str(), px);
  }
  gFonts[px] = f;
  return f;
}

std::vector<TextRun> fontRuns(std::string line, int px) {
  std::vector<TextRun> runs;
  TTF_Font* main = mainFont(px);
  if (!main || line.empty()) return runs;
  px = std::clamp(px, 1, 512);
  if (plainLine(main, line)) {
    runs.push_back(TextRun{main, std::move(line), 0});
    return runs;
  }
  // Where each run starts and which font draws it.
  std::vector<std::pair<size_t, int>> starts;
  int cur = kUnknown;
  for (size_t i = 0, len = 0; i < line.size(); i += len) {
    uint32_t cp = 0xFFFD;  // a stray byte stands alone
    decodeUtf8(line, i, &cp, &len);
    int c = choiceFor(main, cp);
    if (cur != kUnknown && c != cur && follows(cp) && (c == kNone || fontHas(main, cur, cp))) c = cur;
    if (c == kNone) c = kMain;
    if (c != cur) starts.emplace_back(i, cur = c);
  }
  if (starts.size() == 1 && cur == kMain) {
    runs.push_back(TextRun{main, std::move(line), 0});
    return runs;
  }
  for (size_t r = 0; r < starts.size(); ++r) {
    auto [from, c] = starts[r];
    size_t to = r + 1 < starts.size() ? starts[r + 1].first : line.size();
    TTF_Font* f = c == kMain ? main : fallbackAt(c, px);
    if (!f) f = main;
    if (!runs.empty() && runs.back().font == f) {
      runs.back().text.append(line, from, to - from);
      continue;
    }
    runs.push_back(TextRun{f, line.substr(from, to - from), TTF_FontAscent(main) - TTF_FontAscent(f)});
  }
  return runs;
}

int runWidth(const TextRun& run) { return widthIn(run.font, run.text); }

int runsWidth(const std::vector<TextRun>& runs) {
  int w = 0;
  for (const TextRun& r : runs) w += runWidth(r);
  return w;
}

int lineWidth(const std::string& line, int px) {
  TTF_Font* main = mainFont(px);
  if (!main || line.empty()) return 0;
  return plainLine(main, line) ? widthIn(main, line) : runsWidth(fontRuns(line, px));
}

void closeFonts() {
  closeChain();
  for (auto& [px, f] : gFonts)
    if (f) TTF_CloseFont(f);
  gFonts.clear();
  gFontDir.clear();
  gFontPath.clear();
  gFontMissing = false;
}

}  // namespace eng::detail
