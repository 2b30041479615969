// Headless frames through the software renderer.
#include <SDL_image.h>

#include <chrono>
#include <limits>
#include <string>

#include "engine/scene_internal.h"
#include "engine_fixture.h"

namespace {
using enginetest::EngineTest;
using RenderTest = EngineTest;

// The written picture, read back as ARGB pixels.
SDL_Surface* loadFrame(const std::string& png) {
  SDL_Surface* raw = IMG_Load(png.c_str());
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return s;
}

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
}

TEST_F(RenderTest, FrameShowsPicturesRectsAndTextWhereTheyAre) {
  std::string png = enginetest::assetFolder() + "/frame.png";
  eng::newRect(100, 60, 100, 100).setFill(0, 1, 0);
  eng::newImage("img/block.png", 300, 100).setScale(2, 2);  // 280..320 x 90..110
  eng::newImage("img/block.png", 300, 200).setXScale(-2);   // mirrored: blue on the left
  eng::newText("Brimvale", 240, 280, 24).setFill(1, 1, 0);
  eng::newRect(40, 40, 420, 100).setAlpha(0);  // invisible
  eng::Obj gone = eng::newRect(40, 40, 420, 200);
  gone.remove();
  ASSERT_TRUE(eng::renderFrame(png, 2));

  SDL_Surface* s = loadFrame(png);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 960);
  EXPECT_EQ(s->h, 640);
  struct Case {
    int x, y;  // logical
    Uint32 rgb;
  } cases[] = {
      {100, 100, 0x00FF00}, {285, 100, 0xFF0000}, {315, 100, 0x0000FF},
      {285, 200, 0x0000FF}, {315, 200, 0xFF0000}, {420, 100, 0x000000},
      {420, 200, 0x000000}, {10, 10, 0x000000},
  };
  for (const auto& c : cases) EXPECT_EQ(pixelAt(s, c.x * 2, c.y * 2), c.rgb) << c.x << "," << c.y;
  int textPixels = 0;
  for (int y = 260; y < 300; ++y)
    for (int x = 160; x < 320; ++x) textPixels += pixelAt(s, x * 2, y * 2) != 0;
  EXPECT_GT(textPixels, 50);
  SDL_FreeSurface(s);
}

// A white text on a white ground is invisible; its outline makes it read.
TEST_F(RenderTest, AnOutlinedTextReadsOnItsOwnColour) {
  std::string png = enginetest::assetFolder() + "/outline.png";
  auto darkPixels = [&](float outline) {
    eng::clearScene();
    eng::newRect(480, 320, 240, 160);
    eng::newText("88", 240, 160, 20, eng::Align::Center).setOutline(outline, eng::Color{0, 0, 0.2f});
    EXPECT_TRUE(eng::renderFrame(png, 2));
    SDL_Surface* s = loadFrame(png);
    int dark = 0, outside = 0;
    for (int y = 120; y < 200; ++y)
      for (int x = 200; x < 280; ++x) {
        bool d = (pixelAt(s, x * 2, y * 2) & 0xFF00) < 0x8000;
        dark += d;
        if (d && (y < 140 || y > 180)) ++outside;
      }
    SDL_FreeSurface(s);
    return std::pair{dark, outside};
  };
  EXPECT_EQ(darkPixels(0).first, 0);
  auto [dark, outside] = darkPixels(1);
  EXPECT_GT(dark, 40);
  EXPECT_EQ(outside, 0) << "the outline hugs the glyphs";
}

TEST_F(RenderTest, FieldAndRotatedShapesDraw) {
  eng::Obj f = eng::newTextField(240, 160, 200, 30, "Hero", nullptr);
  eng::beginEditing(f);
  eng::newRect(40, 10, 60, 60).setRotation(45);
  eng::newText("tilted", 400, 60, 16).setRotation(-30).setXScale(-1);
  ASSERT_TRUE(eng::renderFrame(enginetest::assetFolder() + "/field.png"));
  SDL_Surface* s = loadFrame(enginetest::assetFolder() + "/field.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixelAt(s, 330, 160), 0xFFFFFFu) << "the field's box is white";
  EXPECT_NE(pixelAt(s, 60, 60), 0u);
  SDL_FreeSurface(s);
}

// Turns by right angles, mirrored or not, keep their sides where the turn
// puts them (the block is red on its left, blue on its right).
TEST_F(RenderTest, PicturesTurnedByRightAnglesShowTheirSidesTurned) {
  std::string png = enginetest::assetFolder() + "/turned.png";
  struct Case {
    float x, rotation, xScale;
    Uint32 top, bottom;
  } cases[] = {{60, 90, 2, 0xFF0000, 0x0000FF},  {140, 270, 2, 0x0000FF, 0xFF0000},
               {220, -90, 2, 0x0000FF, 0xFF0000}, {300, 90, -2, 0x0000FF, 0xFF0000},
               {380, 450, 2, 0xFF0000, 0x0000FF}};
  for (const Case& c : cases) eng::newImage("img/block.png", c.x, 100).setScale(c.xScale, 2).setRotation(c.rotation);
  eng::newImage("img/block.png", 240, 200).setScale(2, 2).setRotation(180);
  ASSERT_TRUE(eng::renderFrame(png, 2));
  SDL_Surface* s = loadFrame(png);
  ASSERT_NE(s, nullptr);
  for (const Case& c : cases) {
    EXPECT_EQ(pixelAt(s, int(c.x * 2), 85 * 2), c.top) << c.x;
    EXPECT_EQ(pixelAt(s, int(c.x * 2), 115 * 2), c.bottom) << c.x;
    EXPECT_EQ(pixelAt(s, int((c.x - 15) * 2), 100 * 2), 0u) << c.x << ": 20 wide once turned";
  }
  EXPECT_EQ(pixelAt(s, 225 * 2, 200 * 2), 0x0000FFu);
  EXPECT_EQ(pixelAt(s, 255 * 2, 200 * 2), 0xFF0000u);
  SDL_FreeSurface(s);
}

// Two blocks side by side, the second at half alpha: one picture whose
// pixels are those the two would give, at either density.
TEST_F(RenderTest, AComposedPictureDrawsItsPartsAsOne) {
  const std::vector<eng::PicturePart> pair = {{"img/block.png", 10, 5, 20, 10, 1},
                                              {"img/block.png", 30, 5, 20, 10, 0.5f},
                                              {"img/none.png", 20, 5, 40, 10, 1}};  // missing: left out
  eng::composePicture("composed/pair.png", 40, 10, pair);
  eng::composePicture("composed/pair.png", 10, 10, {});  // made already: kept
  eng::newRect(480, 320, 240, 160).setFill(1, 1, 1);
  eng::Obj o = eng::newImage("composed/pair.png", 100, 100);  // 80..120 x 95..105
  EXPECT_FLOAT_EQ(o.width(), 40);
  EXPECT_FLOAT_EQ(o.height(), 10);
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    std::string png = enginetest::assetFolder() + "/composed.png";
    ASSERT_TRUE(eng::renderFrame(png, scale));
    SDL_Surface* s = loadFrame(png);
    ASSERT_NE(s, nullptr);
    struct Case {
      int x;  // logical, on y 100
      Uint32 rgb;
    } cases[] = {{85, 0xFF0000}, {95, 0x0000FF}, {105, 0xFF8080}, {115, 0x8080FF}, {125, 0xFFFFFF}};
    for (const auto& c : cases) {
      Uint32 got = pixelAt(s, c.x * scale, 100 * scale);
      for (int shift : {0, 8, 16})
        EXPECT_NEAR(int((got >> shift) & 255), int((c.rgb >> shift) & 255), 2) << c.x << " " << std::hex << got;
    }
    SDL_FreeSurface(s);
  }
}

// A window's renderer queues a frame's draws and runs them together: a text
// drawn enlarged keeps its smoothing though the same text is drawn pixel for
// pixel after it in that frame (a copy sampled without smoothing).
TEST_F(RenderTest, InAWindowEveryCopyKeepsItsOwnSmoothing) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("frames", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  auto enlargedText = [r](bool alsoPixelForPixel) {
    eng::clearScene();
    eng::newText("Brimvale", 120, 60, 12).setScale(3, 3);
    // At whole pixels of the 2x output, its size on it: pixel for pixel.
    eng::Obj plain = eng::newText("Brimvale", 0, 0, 12);
    plain.setPos(plain.width() / 2 + 10, plain.height() / 2 + 280).setAlpha(alsoPixelForPixel ? 1 : 0);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    eng::detail::drawScene(r, 2, 2);
    std::vector<Uint32> px(960 * 400);
    SDL_Rect top{0, 0, 960, 400};
    SDL_RenderReadPixels(r, &top, SDL_PIXELFORMAT_ARGB8888, px.data(), 960 * 4);
    return px;
  };
  if (r) {
    const std::vector<Uint32> withBoth = enlargedText(true);
    EXPECT_TRUE(withBoth == enlargedText(false));
    eng::detail::releaseRenderer(r);
    SDL_DestroyRenderer(r);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ASSERT_NE(r, nullptr) << SDL_GetError();
}

TEST_F(RenderTest, CachedFramesAreFast) {
  eng::newRect(480, 320, 240, 160).setFill(0.2f, 0.3f, 0.4f);
  for (int i = 0; i < 40; ++i) {
    if (i % 2)
      eng::newImage("img/block.png", 20 + i * 10, 100).setScale(3, 3);
    else
      eng::newText("Button " + std::to_string(i), 20 + i * 10, 200, 14);
  }
  ASSERT_TRUE(eng::renderFrame());  // warm-up fills the caches
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 50; ++i) eng::renderFrame();
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 50;
  // Loose bound (debug and sanitiser builds); the benchmark holds the real one.
  EXPECT_LT(ms, 20.0);
}

// A picture stretched far beyond the screen (a panel sized to an enormous
// text) draws only its visible middle, quickly, mirrored or not; one placed
// beyond any number draws nothing.
TEST_F(RenderTest, HugeObjectsDrawTheirVisiblePartQuickly) {
  std::string png = enginetest::assetFolder() + "/huge.png";
  // 2000 units wide, its halves meeting at x 240; then so wide that the
  // screen sees only the middle of its left half (red; blue when mirrored).
  eng::newImage("img/block.png", 240, 60).setScale(100, 2);
  eng::newImage("img/block.png", 240, 140).setScale(-100, 2);
  eng::newImage("img/block.png", 500240, 200).setScale(1e5f, 2);
  eng::newImage("img/block.png", 500240, 240).setScale(-1e5f, 2);
  eng::newImage("img/block.png", 240, 280).setX(std::numeric_limits<float>::infinity());
  eng::newText(std::string(200000, 'W'), 240, 310, 12);
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(eng::renderFrame(png, 1));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  SDL_Surface* s = loadFrame(png);
  ASSERT_NE(s, nullptr);
  // Stretched pictures are filtered: near the halves' seam the colours mix,
  // so each point is read by its strongest primary.
  auto tone = [&](int x, int y) {
    Uint32 p = pixelAt(s, x, y);
    int red = p >> 16, blue = p & 0xFF;
    return red > 0xC0 && blue < 0x40 ? 'r' : blue > 0xC0 && red < 0x40 ? 'b' : p == 0 ? 'k' : '?';
  };
  struct Case {
    int x, y;
    char tone;
  } cases[] = {{200, 60, 'r'}, {280, 60, 'b'},  {200, 140, 'b'}, {280, 140, 'r'}, {5, 200, 'r'},
               {475, 200, 'r'}, {5, 240, 'b'}, {475, 240, 'b'}, {240, 280, 'k'}, {240, 100, 'k'}};
  for (const auto& c : cases) EXPECT_EQ(tone(c.x, c.y), c.tone) << c.x << "," << c.y;
  SDL_FreeSurface(s);
}

}  // namespace

// A sliced picture keeps its outer inset unscaled: a 20 x 20 frame (a red
// border of 4 around blue) stretched five times wide still has a border 4
// wide on the left and right, where plain scaling would make it 20.
TEST_F(RenderTest, ASlicedPictureKeepsItsEdgesWhenStretched) {
  const std::string dir = enginetest::assetFolder();
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(pic, nullptr, SDL_MapRGBA(pic->format, 255, 0, 0, 255));
  SDL_Rect inner{4, 4, 12, 12};
  SDL_FillRect(pic, &inner, SDL_MapRGBA(pic->format, 0, 0, 255, 255));
  IMG_SavePNG(pic, (dir + "/img/frame.png").c_str());
  SDL_FreeSurface(pic);

  eng::newImage("img/frame.png", 240, 80).setScale(5, 1).setSlice(4);  // 190..290 x 70..90
  eng::newImage("img/frame.png", 240, 200).setScale(5, 1);              // plain, for contrast
  eng::newImage("img/frame.png", 100, 200).setScale(0.3f, 0.3f).setSlice(4);  // smaller than two insets
  ASSERT_TRUE(eng::renderFrame(dir + "/slice.png", 2));
  SDL_Surface* s = loadFrame(dir + "/slice.png");
  ASSERT_NE(s, nullptr);
  struct Case {
    float x, y;
    Uint32 rgb;
  } cases[] = {
      {191, 80, 0xFF0000}, {196, 80, 0x0000FF}, {240, 80, 0x0000FF}, {284, 80, 0x0000FF},
      {289, 80, 0xFF0000}, {240, 72, 0xFF0000}, {240, 88, 0xFF0000},
      {196, 200, 0xFF0000},  // the plain one's left border is 20 wide
      {100, 200, 0xFF0000},  // all border
  };
  for (const Case& c : cases)
    EXPECT_EQ(pixelAt(s, int(c.x * 2), int(c.y * 2)), c.rgb) << c.x << "," << c.y;
  SDL_FreeSurface(s);
}
