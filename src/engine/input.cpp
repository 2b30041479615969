// Input: touch dispatch over the scene, keys, the headless injection calls
// and the editing of single-line text fields.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/scene_internal.h"
#include "engine/scheduler.h"
#include "engine/services.h"

namespace eng {

namespace {
constexpr size_t kFieldMaxBytes = 256;

std::function<void(const KeyEvent&)> gKeyListener;
std::function<void()> gAppStart;
bool gAppStarted = false;
// Zero while nothing is edited. An id rather than a pointer, so editedData can notice that the
// field is gone.
uint32_t gEditing = 0;  // id of the field being edited
std::vector<std::pair<int, std::function<void(const Touch&)>>> gWatchers;
int gNextWatcher = 1;

// x and y of the object are its centre. A width of 100 at xScale -0.5 reaches 25 to each side,
// since mirroring does not matter. Without the zero-size test, a flat object would still be hit at
// its exact centre.
bool inside(const detail::ObjectData& d, float x, float y) {
  float hw = d.natW * std::fabs(d.xScale) / 2, hh = d.natH * std::fabs(d.yScale) / 2;
  if (hw <= 0 || hh <= 0) return false;
  return std::fabs(x - d.x) <= hw && std::fabs(y - d.y) <= hh;
}

// Sends a field event to the field's listener (a copy, so the listener may
// replace or remove the field while it runs).
void notify(uint32_t id, FieldPhase phase) {
  auto* d = detail::find(id);
  if (!d || !d->field) return;
  auto listener = d->field->listener;
  std::string text = d->field->content;
  if (listener) listener(FieldEvent{phase, Obj(id), text});
}

// Also drops a stale id, so callers that get null can rely on gEditing being 0.
detail::TextFieldData* editedData() {
  auto* d = detail::find(gEditing);
  if (!d || !d->field) {
    gEditing = 0;
    return nullptr;
  }
  return d->field.get();
}

// Keeps the content and the drawn text equal. It sends no event; callers follow it with notify.
void setContent(uint32_t id, std::string s) {
  auto* d = detail::find(id);
  if (!d || !d->field) return;
  d->field->content = detail::validUtf8(s, kFieldMaxBytes);
  d->text = d->field->content;
  detail::markChanged();
}
}  // namespace

// ---- touches -------------------------------------------------------------------

int addTouchWatcher(std::function<void(const Touch&)> fn) {
  gWatchers.emplace_back(gNextWatcher, std::move(fn));
  return gNextWatcher++;
}

void removeTouchWatcher(int id) {
  std::erase_if(gWatchers, [id](const auto& w) { return w.first == id; });
}

// Watchers see the touch first, whoever takes it later. Returns true once an object has taken it.
bool dispatchTouch(Touch t) {
  // A copy: a watcher may add or remove watchers.
  auto watchers = gWatchers;
  for (auto& [id, fn] : watchers)
    if (fn) fn(t);
  // Touching anywhere but the edited field first stores what was typed.
  if (t.phase == Phase::Began && gEditing) {
    auto* f = detail::find(gEditing);
    // A removed or fully transparent field counts as touched outside.
    if (!f || !(f->alpha > 0 && inside(*f, t.x, t.y))) endEditing();
  }
  // Ids, not pointers, because handlers may remove objects before their turn comes.
  std::vector<uint32_t> under;
  const auto& list = detail::ordered();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    const auto* d = *it;
    if (d->removed || !(d->alpha > 0)) continue;
    if (!d->handler && !d->cover && d->kind != Kind::TextField) continue;
    if (inside(*d, t.x, t.y)) under.push_back(d->id);
  }
  for (uint32_t id : under) {
    auto* d = detail::find(id);
    if (!d) continue;  // removed by an earlier handler
    t.target = id;
    // Read before the handler runs, as d may no longer be valid afterwards.
    const bool cover = d->cover;
    if (d->handler) {
      TouchHandler h = d->handler;  // the handler may replace itself
      // A handler returning false passes the touch on to the next object in the list, unless this
      // one is a cover.
      if (h(t) || cover) return true;
    } else if (d->kind == Kind::TextField) {
      if (t.phase == Phase::Began && gEditing != id) beginEditing(Obj(id));
      return true;
    } else {
      return true;  // a cover
    }
  }
  return false;
}

void injectTouch(Phase phase, float x, float y) {
  Touch t;
  t.phase = phase;
  t.x = x;
  t.y = y;
  t.time = nowMs();
  dispatchTouch(t);
}

void tap(float x, float y) {
  injectTouch(Phase::Began, x, y);
  injectTouch(Phase::Ended, x, y);
}

// ---- keys and application events ------------------------------------------------

void setKeyListener(std::function<void(const KeyEvent&)> fn) { gKeyListener = std::move(fn); }

void onAppStart(std::function<void()> fn) {
  gAppStart = std::move(fn);
  // Rearms the event, so a newly set callback runs at the next fireAppStart.
  gAppStarted = false;
}

void fireAppStart() {
  if (gAppStarted) return;
  // Set before the call, so a nested fireAppStart returns at once.
  gAppStarted = true;
  if (gAppStart) {
    auto fn = gAppStart;
    fn();
  }
}

// While a field is edited, pressing Backspace or Return is consumed here. Other keys, and the
// release of these two, still reach the key listener.
void injectKey(const std::string& name, KeyPhase phase) {
  if (phase == KeyPhase::Down && editedData()) {
    if (name == "Backspace") {
      // Removes one whole UTF-8 character: for C3 A9 the loop drops the continuation byte A9, then
      // the lead byte C3 goes. An empty field stays empty but still sends Editing.
      std::string s = editedData()->content;
      while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
      if (!s.empty()) s.pop_back();
      setContent(gEditing, s);
      notify(gEditing, FieldPhase::Editing);
      return;
    }
    if (name == "Return" || name == "Keypad Enter") {
      injectSubmit();
      return;
    }
  }
  if (gKeyListener) {
    auto fn = gKeyListener;
    fn(KeyEvent{name, phase});
  }
}

// ---- text fields ------------------------------------------------------------------

Obj newTextField(float cx, float cy, float w, float h, const std::string& text,
                 std::function<void(const FieldEvent&)> listener, float fontSize) {
  auto& d = detail::create(Kind::TextField);
  d.x = cx;
  d.y = cy;
  d.natW = std::fabs(w);
  d.natH = std::fabs(h);
  d.field = std::make_unique<detail::TextFieldData>();
  d.field->listener = std::move(listener);
  // Without a given size, a height of 30 yields 18, and a height of 5 yields the minimum of 6
  // instead of 3.
  d.field->fontSize = fontSize > 0 ? fontSize : std::max(6.0f, std::fabs(h) * 0.6f);
  d.textSize = d.field->fontSize;
  d.field->content = detail::validUtf8(text, kFieldMaxBytes);
  d.text = d.field->content;
  return Obj(d.id);
}

std::string fieldText(const Obj& field) {
  auto* d = detail::find(field.id());
  return d && d->field ? d->field->content : std::string();
}

Obj editingField() { return editedData() ? Obj(gEditing) : Obj(); }

void beginEditing(Obj field) {
  auto* d = detail::find(field.id());
  if (!d || !d->field) return;
  // Beginning again on the same field sends no second Began.
  if (gEditing == field.id()) return;
  if (gEditing) endEditing();
  if (!detail::find(field.id())) return;  // the ended field's listener removed it
  gEditing = field.id();
  detail::markChanged();  // the caret shows
  if (!headless()) SDL_StartTextInput();
  notify(gEditing, FieldPhase::Began);
}

void endEditing() {
  if (!editedData()) return;
  uint32_t id = gEditing;
  // Cleared before the listener runs, so an endEditing call from inside it does nothing and it may
  // begin editing another field.
  gEditing = 0;
  detail::markChanged();
  if (!headless()) SDL_StopTextInput();
  notify(id, FieldPhase::Ended);
}

// Appends at the end of the field; without an edited field the text is dropped. setContent applies
// the byte limit to the joined string.
void injectText(const std::string& utf8) {
  auto* f = editedData();
  if (!f) return;
  setContent(gEditing, f->content + detail::validUtf8(utf8));
  notify(gEditing, FieldPhase::Editing);
}

void injectSubmit() {
  if (!editedData()) return;
  uint32_t id = gEditing;
  notify(id, FieldPhase::Submitted);
  // The Submitted listener may have ended editing or moved to another field. If it began field B,
  // the first field has already had its Ended event and B stays open.
  if (gEditing == id) endEditing();
}

}  // namespace eng
