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

// The video drivers SDL may try, unless SDL_VIDEODRIVER chooses: never the
// invisible ones (offscreen, dummy), which SDL falls back to when no display
// answers, and Wayland only where a compositor can be reached at all (without
// a runtime folder libwayland just prints its own complaint).
void chooseVideoDrivers() {
  if (const char* asked = SDL_getenv("SDL_VIDEODRIVER"); asked && *asked) return;
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  bool waylandReachable = (runtime && *runtime) || (wayland && wayland[0] == '/');
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || (name == "wayland" && !waylandReachable)) continue;
    if (!list.empty()) list += ',';
    list += name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

// On a machine without a graphics card the GL renderer runs on Mesa's
// software rasteriser, which by default starts a drawing thread for every
// core and wakes them all for each frame. A 480 x 320 screen, even stretched
// over a large window, needs only a few: the rest would spin in every frame
// for nothing. A count the user chose stays; a real graphics card never reads
// it.
void fewSoftwareDrawingThreads() {
  if (const char* asked = SDL_getenv("LP_NUM_THREADS"); asked && *asked) return;
  SDL_setenv("LP_NUM_THREADS", "4", 1);
}

// Where a display was looked for, for the reason a window cannot open.
std::string noDisplayWhy() {
  std::string out;
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = SDL_getenv(var);
    out += out.empty() ? " (" : ", ";
    out += var;
    out += v && *v ? std::string(" is ") + v : std::string(" is not set");
  }
  return out + ")";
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

bool initApp(const AppConfig& cfg, std::string* why) {
  if (gInited && gHeadless == cfg.headless) {
    if (cfg.headless) useVirtualClock();
    gQuit = false;
    return true;
  }
  if (gInited) shutdownApp();
  gHeadless = cfg.headless;
  gQuit = false;
  auto fail = [why](const std::string& reason) {
    if (why) *why = reason;
    else logLine(reason);
    return false;
  };
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (!cfg.headless) {
    chooseVideoDrivers();
    fewSoftwareDrawingThreads();
  }
  Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS | (cfg.headless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(flags) != 0) {
    std::string reason = cfg.headless ? std::string("cannot start SDL: ") + SDL_GetError()
                                      : std::string("no display to open the window on") + noDisplayWhy() +
                                            ": " + SDL_GetError();
    return fail(reason);
  }
  if (!cfg.headless) SDL_InitSubSystem(SDL_INIT_HAPTIC);  // optional: vibration only
  IMG_Init(IMG_INIT_PNG);
  if (!TTF_WasInit() && TTF_Init() != 0) logLine(std::string("cannot start fonts: ") + TTF_GetError());
  if (cfg.headless) {
    useVirtualClock();
  } else {
    useRealClock();
    if (!openWindow(cfg)) {
      std::string reason = std::string("cannot open the window: ") + SDL_GetError();
      closeWindow();
      SDL_Quit();
      return fail(reason);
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
