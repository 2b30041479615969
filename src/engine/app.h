// The application: a real SDL window (letterboxed to the logical screen) or a
// headless run with a virtual clock. Input arrives as touches and keys; the
// game registers its callbacks here.
#pragma once
#include <functional>
#include <string>

#include "scene.h"

namespace eng {

struct AppConfig {
  bool headless = false;
  int windowW = 960, windowH = 640;
  std::string title = "Brimvale";
};

enum class KeyPhase { Down, Up };
struct KeyEvent {
  std::string name;  // "back" for Escape / Android back, else SDL key name
  KeyPhase phase = KeyPhase::Down;
};
// Every key event is offered to this listener; the engine reports each one
// as handled (the platform never acts on keys itself). Repeats are ignored.
void setKeyListener(std::function<void(const KeyEvent&)> fn);
void onAppStart(std::function<void()> fn);

// Initialises SDL (video only when not headless), fonts, images, audio.
// A window needs a display: SDL's invisible fallback drivers count only when
// SDL_VIDEODRIVER names them. On failure the reason goes into *why when
// given, else into the log.
bool initApp(const AppConfig& cfg, std::string* why = nullptr);
void shutdownApp();
bool headless();
// The window's icon, a picture of the asset folder (its 2x variant when
// there is one). Nothing happens headless or when it cannot be loaded.
void setWindowIcon(const std::string& assetRel);

// Windowed main loop: fires the application-start callback, then runs
// events, timers, HTTP polling and drawing until quit.
void runMainLoop();
void requestQuit();

// Headless harness: start, inject input, advance the virtual clock.
void fireAppStart();
void injectTouch(Phase phase, float x, float y);
void tap(float x, float y);  // began + ended at the same point
void injectKey(const std::string& name, KeyPhase phase);
void injectText(const std::string& utf8);  // typed text into the edited field
void injectSubmit();                       // Return key in the edited field
void advance(int64_t ms);  // virtual clock + due events + HTTP and messaging polls

// Renders the current frame (software renderer when headless) and, when a
// path is given, writes it as PNG. scale 1 = 480 x 320.
bool renderFrame(const std::string& pngPath = "", int scale = 1);

// ---- text fields ---------------------------------------------------------------
// Single-line text fields drawn by the engine over SDL text input.
enum class FieldPhase { Began, Editing, Ended, Submitted };
struct FieldEvent {
  FieldPhase phase;
  Obj field;
  std::string text;
};
// fontSize 0: 0.6 of the height.
Obj newTextField(float cx, float cy, float w, float h, const std::string& text,
                 std::function<void(const FieldEvent&)> listener, float fontSize = 0);
std::string fieldText(const Obj& field);
// The field being edited, if any (invalid handle otherwise).
Obj editingField();
void beginEditing(Obj field);
// Ends editing of the current field (sends Ended with its text).
void endEditing();

}  // namespace eng
