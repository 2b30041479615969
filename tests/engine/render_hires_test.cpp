// Twice-as-dense picture variants: drawn on dense outputs, never seen by the
// game's sizes, ignored at one pixel per unit.
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/scene_internal.h"
#include "engine_fixture.h"

namespace {

// A w x h picture, left half one colour, right half another.
void writePicture(const std::string& path, int w, int h, Uint32 left, Uint32 right) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
  SDL_FillRect(s, &l, 0xFF000000 | left);
  SDL_FillRect(s, &r, 0xFF000000 | right);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

constexpr Uint32 kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kYellow = 0xFFFF00,
                 kGrey = 0x808080, kBlack = 0;

// Own asset folder: "img/dot.png" (8 x 6, red | blue) with its variant
// "img/dot@2x.png" (16 x 12, green | yellow), and "img/plain.png" (8 x 6,
// grey) without one.
class HiresRender : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    static const std::string dir = [] {
      std::string d = enginetest::assetFolder() + "/hires";
      std::filesystem::create_directories(d + "/img");
      writePicture(d + "/img/dot.png", 8, 6, kRed, kBlue);
      writePicture(d + "/img/dot@2x.png", 16, 12, kGreen, kYellow);
      writePicture(d + "/img/plain.png", 8, 6, kGrey, kGrey);
      return d;
    }();
    eng::setAssetDir(dir);
    frame_ = dir + "/frame.png";
  }

  // Renders at the given scale and returns the colour at logical (x, y).
  struct Frame {
    SDL_Surface* s = nullptr;
    int scale = 1;
    ~Frame() { SDL_FreeSurface(s); }
    Uint32 at(float x, float y) const {
      int px = int(x * scale), py = int(y * scale);
      return static_cast<Uint32*>(s->pixels)[py * (s->pitch / 4) + px] & 0xFFFFFF;
    }
  };
  void render(Frame& f, int scale) {
    ASSERT_TRUE(eng::renderFrame(frame_, scale));
    SDL_Surface* raw = IMG_Load(frame_.c_str());
    ASSERT_NE(raw, nullptr);
    f.s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    f.scale = scale;
    ASSERT_NE(f.s, nullptr);
  }
  std::string frame_;
};

TEST_F(HiresRender, DenseOutputDrawsTheVariantAtThePlainSize) {
  float w = 0, h = 0;
  ASSERT_TRUE(eng::detail::imageSize("img/dot.png", &w, &h));
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 6);

  eng::Obj upright = eng::newImage("img/dot.png", 100, 100);  // 96..104 x 97..103
  eng::newImage("img/dot.png", 200, 100).setScale(3, 3);      // 188..212 x 91..109
  eng::newImage("img/dot.png", 300, 100).setXScale(-2);       // mirrored, 292..308
  eng::newImage("img/dot.png", 100, 200).setAlpha(0.5f);      // blended over black
  eng::newImage("img/plain.png", 200, 200);                   // no variant
  eng::newImage("img/dot.png", 400, 100).setScale(2, 2).setRotation(180);  // turned: halves swap
  EXPECT_EQ(upright.width(), 8);
  EXPECT_EQ(upright.height(), 6);

  struct Case {
    float x, y;
    Uint32 atScale1, atScale2;
  } cases[] = {
      {97, 100, kRed, kGreen},      {103, 100, kBlue, kYellow},  // upright halves
      {95, 100, kBlack, kBlack},    {105, 100, kBlack, kBlack},  // just outside the 1x box
      {100, 96, kBlack, kBlack},    {100, 104, kBlack, kBlack},
      {189, 92, kRed, kGreen},      {211, 108, kBlue, kYellow},  // scaled: corners of 24 x 18
      {187, 100, kBlack, kBlack},   {213, 100, kBlack, kBlack},
      {293, 100, kBlue, kYellow},   {307, 100, kRed, kGreen},    // mirrored
      {97, 200, 0x800000, 0x008000},                              // half alpha
      {200, 200, kGrey, kGrey},
      {395, 100, kBlue, kYellow},   {405, 100, kRed, kGreen},
  };
  // Alternating densities must not mix up the cached textures.
  for (int scale : {2, 1, 2}) {
    Frame f;
    render(f, scale);
    if (HasFatalFailure()) return;
    for (const auto& c : cases) {
      Uint32 want = scale == 1 ? c.atScale1 : c.atScale2;
      Uint32 got = f.at(c.x, c.y);
      if (want == 0x800000 || want == 0x008000) {  // allow rounding of the blend
        EXPECT_NEAR(double(got >> 16), double(want >> 16), 2) << c.x << "," << c.y << " scale " << scale;
        EXPECT_NEAR(double((got >> 8) & 255), double((want >> 8) & 255), 2) << c.x << "," << c.y;
      } else {
        EXPECT_EQ(got, want) << c.x << "," << c.y << " at scale " << scale;
      }
    }
  }
  ASSERT_TRUE(eng::detail::imageSize("img/dot.png", &w, &h));
  EXPECT_EQ(w, 8) << "drawing the variant must not change the picture's size";
  EXPECT_EQ(h, 6);
}

TEST_F(HiresRender, MissingVariantIsNoError) {
  eng::newImage("img/plain.png", 240, 160);
  ASSERT_TRUE(eng::renderFrame("", 2));
  for (const auto& l : eng::logLines()) EXPECT_EQ(l.find("not found"), std::string::npos) << l;
}

}  // namespace
