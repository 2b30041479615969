// Start-up and the windowed main loop. The window is letterboxed to the
// logical 480 x 320 screen; mouse and fingers become touches in logical
// units, keys go to the game's key listener, and each frame runs due events,
// polls HTTP and draws.
#include "engine/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/messaging.h"
#include "engine/frames.h"
#include "engine/render_assets.h"
#include "engine/scene_internal.h"
#include "engine/scheduler.h"
#include "engine/services.h"

namespace eng {

namespace {
bool gInited = false;
bool gHeadless = true;
bool gQuit = false;
SDL_Window* gWindow = nullptr;
SDL_Renderer* gRenderer = nullptr;
bool gMouseDown = false;

bool openWindow(const AppConfig& cfg) {
  gWindow = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(160, cfg.windowW), std::max(120, cfg.windowH),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!gWindow) return false;
  gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!gRenderer) return false;
  SDL_RenderSetLogicalSize(gRenderer, kLogicalW, kLogicalH);
  SDL_StopTextInput();  // only while a field is edited
  return true;
}

void closeWindow() {
  if (gRenderer) {
    detail::releaseRenderer(gRenderer);
    SDL_DestroyRenderer(gRenderer);
  }
  if (gWindow) SDL_DestroyWindow(gWindow);
  gRenderer = nullptr;
  gWindow = nullptr;
}

std::string keyName(const SDL_KeyboardEvent& k) {
  if (k.keysym.scancode == SDL_SCANCODE_ESCAPE || k.keysym.scancode == SDL_SCANCODE_AC_BACK)
    return "back";
  return SDL_GetKeyName(k.keysym.sym);
}

void handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: gQuit = true; break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        gMouseDown = true;
        injectTouch(Phase::Began, float(e.button.x), float(e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && gMouseDown)
        injectTouch(Phase::Moved, float(e.motion.x), float(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && gMouseDown) {
        gMouseDown = false;
        injectTouch(Phase::Ended, float(e.button.x), float(e.button.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The renderer has already mapped finger positions onto the logical
      // screen (still as fractions of it).
      Touch t;
      t.phase = e.type == SDL_FINGERDOWN ? Phase::Began
                : e.type == SDL_FINGERUP ? Phase::Ended
                                         : Phase::Moved;
      t.x = e.tfinger.x * kLogicalW;
      t.y = e.tfinger.y * kLogicalH;
      t.time = nowMs();
      t.id = int(e.tfinger.fingerId);
      dispatchTouch(t);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) injectKey(keyName(e.key), e.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up);
      break;
    case SDL_TEXTINPUT: injectText(e.text.text); break;
    case SDL_WINDOWEVENT:
      // Shown again, uncovered or resized: the old frame is gone.
      if (e.window.event != SDL_WINDOWEVENT_MOVED && e.window.event != SDL_WINDOWEVENT_ENTER &&
          e.window.event != SDL_WINDOWEVENT_LEAVE)
        invalidateFrame();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: invalidateFrame(); break;
    default: break;
  }
}

void drawWindow() {
  int ow = kLogicalW, oh = kLogicalH;
  SDL_GetRendererOutputSize(gRenderer, &ow, &oh);
  // Texts are rasterised for the real pixel size, in half steps so that
  // resizing does not rebuild them every frame.
  float s = std::min(float(ow) / kLogicalW, float(oh) / kLogicalH);
  float ts = std::clamp(std::round(s * 2) / 2, 1.0f, 4.0f);
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
  SDL_RenderClear(gRenderer);
  detail::drawScene(gRenderer, 1, ts);
  SDL_RenderPresent(gRenderer);
}
}  // namespace

bool initApp(const AppConfig& cfg) {
  if (gInited && gHeadless == cfg.headless) {
    if (cfg.headless) useVirtualClock();
    gQuit = false;
    return true;
  }
  if (gInited) shutdownApp();
  gHeadless = cfg.headless;
  gQuit = false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS | (cfg.headless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(flags) != 0) {
    logLine(std::string("cannot start SDL: ") + SDL_GetError());
    return false;
  }
  if (!cfg.headless) SDL_InitSubSystem(SDL_INIT_HAPTIC);  // optional: vibration only
  IMG_Init(IMG_INIT_PNG);
  if (!TTF_WasInit() && TTF_Init() != 0) logLine(std::string("cannot start fonts: ") + TTF_GetError());
  if (cfg.headless) {
    useVirtualClock();
  } else {
    useRealClock();
    if (!openWindow(cfg)) {
      logLine(std::string("cannot open the window: ") + SDL_GetError());
      closeWindow();
      SDL_Quit();
      return false;
    }
  }
  initAudio(!cfg.headless);
  gInited = true;
  return true;
}

void shutdownApp() {
  if (!gInited) return;
  clearScene();
  resetScheduler();
  closeWindow();
  detail::shutdownRender();
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  gInited = false;
}

bool headless() { return gHeadless; }

void setWindowIcon(const std::string& assetRel) {
  if (!gWindow) return;
  if (SDL_Surface* s = detail::pictureSurface(detail::pictureFor(assetRel, 2)))
    SDL_SetWindowIcon(gWindow, s);
}

void requestQuit() { gQuit = true; }

namespace {
// Sleeps in SDL until an event comes or the time is up, then handles every
// event waiting.
void waitEvents(int64_t timeoutMs) {
  SDL_Event e;
  bool got = timeoutMs > 0 ? SDL_WaitEventTimeout(&e, int(timeoutMs)) != 0 : SDL_PollEvent(&e) != 0;
  if (!got) return;
  handleEvent(e);
  while (SDL_PollEvent(&e)) handleEvent(e);
}
}  // namespace

void runMainLoop() {
  fireAppStart();
  if (gHeadless || !gRenderer) return;
  resetFrames();
  LoopPort port{waitEvents, drawWindow};
  while (!gQuit) loopPass(port);
}

void advance(int64_t ms) {
  advanceVirtual(ms);
  pollHttp();
  pollMessaging();
}

}  // namespace eng
