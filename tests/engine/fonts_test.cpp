// Characters the game's font lacks are drawn and measured with the first
// fallback font that has them; texts the game's font draws whole come out
// exactly as that font rasterises them.
#include <SDL_ttf.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/render_assets.h"
#include "engine/scene_internal.h"
#include "engine_fixture.h"

namespace {

using FontTest = enginetest::EngineTest;
using eng::detail::fontRuns;
using eng::detail::rasteriseText;

constexpr int kPx = 40;

std::string firstExisting(const std::vector<std::string>& places) {
  std::error_code ec;
  for (const std::string& p : places)
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return "";
}

bool hasDejaVu() { return firstExisting({eng::fallbackFontPlaces()[0]}) != ""; }

// The game's font, opened by the test itself.
struct OwnFont {
  TTF_Font* f = TTF_OpenFont(firstExisting(eng::fontPlaces()).c_str(), kPx);
  ~OwnFont() {
    if (f) TTF_CloseFont(f);
  }
};

// Same size and the same bytes, row by row.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
      return false;
  return true;
}

SDL_Surface* asArgb(SDL_Surface* s) {
  SDL_Surface* c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(s);
  return c;
}

// Each character goes to the first font that has it; the runs hold the
// whole line, split only between characters.
TEST_F(FontTest, EachCharacterIsDrawnByTheFirstFontThatHasIt) {
  if (!hasDejaVu()) GTEST_SKIP() << "no fallback font installed";
  const std::string main = "Comic Neue", dv = "DejaVu Sans";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> families;
  } cases[] = {
      {"plain", "Stonebridge 12!", {main}},
      {"accents the game's font has", "Café Ærø Łódź", {main}},
      {"Cyrillic", "Карта", {dv}},
      {"Greek, then Latin", "Ωmega", {dv, main}},
      {"mixed", "Map Война 2", {main, dv, main}},
      {"a combining accent stays with its letter", "Ёлке\u0301", {dv}},
      {"a character no font has: the game font's box", "a\u0378b", {main}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<eng::detail::TextRun> runs = fontRuns(c.text, kPx);
    std::vector<std::string> families;
    std::string joined;
    for (const auto& r : runs) {
      families.push_back(TTF_FontFaceFamilyName(r.font));
      joined += r.text;
      EXPECT_EQ(eng::detail::validUtf8(r.text), r.text) << "split inside a character";
    }
    EXPECT_EQ(families, c.families);
    EXPECT_EQ(joined, c.text);
  }
}

// Wherever a CJK font is installed, it follows in the chain.
TEST_F(FontTest, IdeographsComeFromAFontThatHasThem) {
  const std::vector<std::string> places = eng::fallbackFontPlaces();
  if (firstExisting({places.begin() + 1, places.end()}).empty()) GTEST_SKIP() << "no CJK font installed";
  std::vector<eng::detail::TextRun> runs = fontRuns("地图", kPx);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(TTF_GlyphIsProvided32(runs[0].font, 0x5730));
  EXPECT_NE(std::string(TTF_FontFaceFamilyName(runs[0].font)), "Comic Neue");
}

// A text of the game font's characters alone is that font's own raster,
// byte for byte, and measures as that font measures it.
TEST_F(FontTest, TextsTheGameFontHasAreItsOwnRaster) {
  OwnFont own;
  ASSERT_NE(own.f, nullptr);
  for (const char* text : {"Play Scenario", "Zoë's Café, Ærø", "W", "a\u0378b"}) {
    SCOPED_TRACE(text);
    SDL_Surface* want = TTF_RenderUTF8_Blended(own.f, text, SDL_Color{255, 255, 255, 255});
    SDL_Surface* got = rasteriseText(text, kPx, eng::Align::Left);
    EXPECT_TRUE(samePixels(got, want));
    int w = 0, h = 0;
    TTF_SizeUTF8(own.f, text, &w, &h);
    float mw = 0, mh = 0;
    eng::detail::textSize(text, kPx / 2.0f, &mw, &mh);
    EXPECT_FLOAT_EQ(mw, w / 2.0f);
    EXPECT_FLOAT_EQ(mh, TTF_FontHeight(own.f) / 2.0f);
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
  }
}

// Names in other scripts show their letters, not the game font's boxes:
// each run is its font's own raster on the block, and the block measures
// what is drawn, so a field's caret sits at the text's end.
TEST_F(FontTest, OtherScriptsAreDrawnAndMeasuredInTheFallback) {
  if (!hasDejaVu()) GTEST_SKIP() << "no fallback font installed";
  OwnFont own;
  ASSERT_NE(own.f, nullptr);
  auto raster = [](TTF_Font* f, const std::string& text) {
    return asArgb(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
  };
  SDL_Surface* boxed[2] = {raster(own.f, "Карта"), raster(own.f, "Война")};
  ASSERT_TRUE(samePixels(boxed[0], boxed[1])) << "in the game's font both are five boxes";
  SDL_Surface* drawn[2] = {rasteriseText("Карта", kPx, eng::Align::Left),
                           rasteriseText("Война", kPx, eng::Align::Left)};
  EXPECT_FALSE(samePixels(drawn[0], drawn[1]));
  EXPECT_FALSE(samePixels(drawn[0], boxed[0]));
  for (SDL_Surface* s : boxed) SDL_FreeSurface(s);
  for (SDL_Surface* s : drawn) SDL_FreeSurface(s);

  for (const char* text : {"Карта", "Ωμέγα", "Map Карта 7", "Ёлке\u0301"}) {
    SCOPED_TRACE(text);
    SDL_Surface* block = rasteriseText(text, kPx, eng::Align::Left);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->h, TTF_FontHeight(own.f)) << "one line of the game's font";
    int x = 0;
    for (const auto& r : fontRuns(text, kPx)) {
      SDL_Surface* piece = raster(r.font, r.text);
      ASSERT_NE(piece, nullptr);
      // The pieces blend onto the block: each one's ink is there, where
      // it falls within the line.
      int inkOff = 0;
      for (int y = std::max(0, -r.dy); y < piece->h && y + r.dy < block->h; ++y)
        for (int px = 0; px < piece->w && x + px < block->w; ++px) {
          int want = int(static_cast<Uint32*>(piece->pixels)[y * piece->pitch / 4 + px] >> 24);
          int got = int(static_cast<Uint32*>(block->pixels)[(y + r.dy) * block->pitch / 4 + x + px] >> 24);
          inkOff += got + 1 < want;
        }
      EXPECT_EQ(inkOff, 0) << r.text;
      x += piece->w;
      SDL_FreeSurface(piece);
    }
    EXPECT_EQ(block->w, x) << "the block is as wide as its pieces";
    float mw = 0, mh = 0;
    eng::detail::textSize(text, kPx, &mw, &mh);
    SDL_Surface* twice = rasteriseText(text, kPx * 2, eng::Align::Left);
    ASSERT_NE(twice, nullptr);
    EXPECT_FLOAT_EQ(mw, twice->w / 2.0f) << "measured as drawn";
    SDL_FreeSurface(twice);
    SDL_FreeSurface(block);
  }
}

// A line too long for one picture is cut between characters, whichever
// font draws them, and never grows past the largest picture.
TEST_F(FontTest, AnEndlessMixedLineIsCutWithinThePicture) {
  std::string line;
  for (int i = 0; i < 400; ++i) line += "Карта map ";
  SDL_Surface* s = rasteriseText(line, kPx, eng::Align::Center);
  ASSERT_NE(s, nullptr);
  EXPECT_LE(s->w, 4096);
  EXPECT_GT(s->w, 4096 - 2 * kPx);
  SDL_FreeSurface(s);
}

}  // namespace
