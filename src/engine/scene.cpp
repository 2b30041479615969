// Display objects and their handles. Live objects sit in a hash map by id
// (ids are never reused); the draw list keeps them in order of their order
// key, re-sorted lazily after toFront. Removed objects leave the map at once,
// so handles to them read defaults and ignore writes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "engine/scene_internal.h"

namespace eng {
namespace detail {

namespace {
// Owns every live object. The objects sit on the heap, so a rehash moves only the pointers and the
// raw pointers in gList, like the reference create() returns, stay good.
std::unordered_map<uint32_t, std::unique_ptr<ObjectData>> gLive;
// Draw list; may hold removed objects (flag set) until compacted.
std::vector<ObjectData*> gList;
// Removed objects still referenced by gList, freed at compaction.
std::vector<std::unique_ptr<ObjectData>> gGraveyard;
// Set by toFront alone. create() appends with the highest key so far, so a new object never puts
// the list out of order.
bool gNeedSort = false;
uint32_t gNextId = 1;
uint64_t gSceneVersion = 1;
uint64_t gNextOrder = 1;

void compact() {
  if (!gGraveyard.empty()) {
    // The list must be purged before the graveyard is cleared: the test reads the removed flag
    // through pointers whose objects the graveyard still owns.
    gList.erase(std::remove_if(gList.begin(), gList.end(), [](ObjectData* d) { return d->removed; }),
                gList.end());
    gGraveyard.clear();
  }
  if (gNeedSort) {
    // Order keys are unique, so the sort needs no stability to give the same result each time.
    std::sort(gList.begin(), gList.end(),
              [](const ObjectData* a, const ObjectData* b) { return a->order < b->order; });
    gNeedSort = false;
  }
}

// Ownership moves from the map to the graveyard because gList still points at the object;
// compact() frees it later. An unknown or already removed id does nothing. With 100 live objects,
// the compaction below waits for the 101st dead one; with 10 live, for the 65th.
void destroy(uint32_t id) {
  auto it = gLive.find(id);
  if (it == gLive.end()) return;
  it->second->removed = true;
  gGraveyard.push_back(std::move(it->second));
  gLive.erase(it);
  // Called once the id is out of the map, so find(id) already gives null in there.
  onRemoved(id);
  markChanged();
  // Long runs without drawing must not pile up dead objects.
  if (gGraveyard.size() > 64 && gGraveyard.size() > gLive.size()) compact();
}

}  // namespace

void markChanged() { ++gSceneVersion; }
uint64_t sceneVersion() { return gSceneVersion; }

ObjectData* find(uint32_t id) {
  // 0 is the id of a default-constructed handle; real ids start at 1.
  if (id == 0) return nullptr;
  auto it = gLive.find(id);
  return it == gLive.end() ? nullptr : it->second.get();
}

ObjectData& create(Kind k) {
  auto d = std::make_unique<ObjectData>();
  d->id = gNextId++;
  d->kind = k;
  d->order = gNextOrder++;
  // Taken before d is moved into the map, as d is null afterwards while the object itself stays
  // where it is.
  ObjectData& ref = *d;
  gList.push_back(&ref);
  gLive.emplace(ref.id, std::move(d));
  markChanged();
  return ref;
}

// Hands out the list itself, not a copy. Creating or destroying objects while walking it can
// change it underfoot, so callers that do so copy the ids first.
const std::vector<ObjectData*>& ordered() {
  compact();
  return gList;
}

bool decodeUtf8(const std::string& s, size_t i, uint32_t* cp, size_t* len) {
  auto c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xE2 starts with 1110, so 3 bytes. 0 marks a byte
  // that cannot start a character, such as a stray continuation byte. On any failure len stays 1,
  // so the caller moves on by one byte.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  *len = 1;
  if (n == 0 || i + n > s.size()) return false;
  // The mask strips the length bits. For E2 82 AC it is 0x0F, leaving 2; the loop then adds six
  // bits per byte: 0x82, then 0x20AC.
  uint32_t v = n == 1 ? c : c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc >> 6) != 0x2) return false;
    v = (v << 6) | (cc & 0x3F);
  }
  // Overlong forms, surrogates and values past the Unicode range.
  static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80, for example, decodes to 0, below the 0x80 that two bytes must reach, and is refused.
  if (n > 1 && (v < kMin[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))) return false;
  *cp = v;
  *len = n;
  return true;
}

std::string validUtf8(const std::string& s, size_t maxBytes) {
  std::string out;
  out.reserve(std::min(s.size(), maxBytes == std::string::npos ? s.size() : maxBytes));
  size_t i = 0;
  while (i < s.size()) {
    uint32_t cp = 0;
    size_t take = 1;
    bool ok = decodeUtf8(s, i, &cp, &take);
    // Checked before appending, so the limit never splits a character: with a limit of 4, two
    // three-byte characters yield just the first.
    if (maxBytes != std::string::npos && out.size() + take > maxBytes) break;
    if (ok)
      out.append(s, i, take);
    else
      out.push_back('?');
    i += take;
  }
  return out;
}

}  // namespace detail

using detail::find;

namespace {
template <typename F>
Obj& apply(Obj& o, F f) {
  // A dead handle skips the write but is still returned, so chained setters go on harmlessly.
  if (auto* d = find(o.id())) f(*d);
  return o;
}
// Sets one drawn property; only a real change asks for a new frame.
template <typename T>
void put(T& field, const T& v) {
  if (field == v) return;
  field = v;
  detail::markChanged();
}
// Dead handles all share one default object, which is why it is const. References taken from a
// live object, as path() and text() return, last no longer than that object.
const detail::ObjectData& view(uint32_t id) {
  if (auto* d = find(id)) return *d;
  static const detail::ObjectData d;
  return d;
}
// Writes the natural size directly, not through put(), so marking the scene as changed is left to
// the caller.
void measureInto(detail::ObjectData& d) {
  detail::textSize(d.text, d.textSize, &d.natW, &d.natH);
}
}  // namespace

bool Obj::valid() const { return find(id_) != nullptr; }
Kind Obj::kind() const { return view(id_).kind; }
float Obj::x() const { return view(id_).x; }
float Obj::y() const { return view(id_).y; }
float Obj::xScale() const { return view(id_).xScale; }
float Obj::yScale() const { return view(id_).yScale; }
float Obj::rotation() const { return view(id_).rotation; }
float Obj::alpha() const { return view(id_).alpha; }
Color Obj::fill() const { return view(id_).fill; }
float Obj::width() const { return view(id_).natW; }
float Obj::height() const { return view(id_).natH; }
float Obj::contentWidth() const {
  const auto& d = view(id_);
  return d.natW * std::fabs(d.xScale);
}
float Obj::contentHeight() const {
  const auto& d = view(id_);
  return d.natH * std::fabs(d.yScale);
}
const std::string& Obj::path() const { return view(id_).path; }
const std::string& Obj::text() const { return view(id_).text; }
float Obj::textSize() const { return view(id_).textSize; }
float Obj::slice() const { return view(id_).slice; }
Obj& Obj::setSlice(float inset) {
  return apply(*this, [&](auto& d) { put(d.slice, std::max(0.0f, inset)); });
}

Obj& Obj::setX(float v) {
  return apply(*this, [&](auto& d) { put(d.x, v); });
}
Obj& Obj::setY(float v) {
  return apply(*this, [&](auto& d) { put(d.y, v); });
}
Obj& Obj::setPos(float x, float y) {
  return apply(*this, [&](auto& d) {
    put(d.x, x);
    put(d.y, y);
  });
}
Obj& Obj::setXScale(float v) {
  return apply(*this, [&](auto& d) { put(d.xScale, v); });
}
Obj& Obj::setYScale(float v) {
  return apply(*this, [&](auto& d) { put(d.yScale, v); });
}
Obj& Obj::setScale(float sx, float sy) {
  return apply(*this, [&](auto& d) {
    put(d.xScale, sx);
    put(d.yScale, sy);
  });
}
Obj& Obj::setRotation(float deg) {
  return apply(*this, [&](auto& d) { put(d.rotation, deg); });
}
Obj& Obj::setAlpha(float a) {
  return apply(*this, [&](auto& d) { put(d.alpha, a); });
}
Obj& Obj::setFill(Color c) {
  return apply(*this, [&](auto& d) { put(d.fill, c); });
}
Obj& Obj::setWidth(float w) {
  return apply(*this, [&](auto& d) {
    // A natural size of 0, as an image that failed to load has, leaves the scale alone and avoids
    // dividing by zero. Otherwise the sign is kept: 50 wide at scale -1, set to 100, becomes scale
    // -2.
    if (d.natW > 0) put(d.xScale, std::copysign(w / d.natW, d.xScale));
  });
}
Obj& Obj::setHeight(float h) {
  return apply(*this, [&](auto& d) {
    if (d.natH > 0) put(d.yScale, std::copysign(h / d.natH, d.yScale));
  });
}
Obj& Obj::setSize(float w, float h) { return setWidth(w).setHeight(h); }

Obj& Obj::setText(const std::string& t) {
  return apply(*this, [&](auto& d) {
    if (d.kind == Kind::Text) {
      // The same text again costs neither a measurement nor a new frame.
      if (d.text == t) return;
      d.text = t;
      measureInto(d);
    } else if (d.kind == Kind::TextField && d.field) {
      d.field->content = detail::validUtf8(t, 256);
      d.text = d.field->content;
    }
    detail::markChanged();
  });
}
Obj& Obj::setOutline(float width, Color c) {
  return apply(*this, [&](auto& d) {
    if (d.kind != Kind::Text) return;
    // std::clamp would let NaN through, and NaN never equals itself, so the comparison below would
    // see a change on every call. Infinity also becomes 0, while 12 becomes 8.
    width = std::isfinite(width) ? std::clamp(width, 0.0f, 8.0f) : 0.0f;
    if (d.outlineW == width && d.outlineColor == c) return;
    d.outlineW = width;
    d.outlineColor = c;
    detail::markChanged();
  });
}
float Obj::outlineWidth() const { return view(id_).outlineW; }

Obj& Obj::setHandler(TouchHandler h) {
  // No markChanged() here or in setCover: both matter to touches, not to what is drawn.
  return apply(*this, [&](auto& d) { d.handler = std::move(h); });
}
bool Obj::hasHandler() const { return static_cast<bool>(view(id_).handler); }
Obj& Obj::setCover(bool on) {
  return apply(*this, [&](auto& d) { d.cover = on; });
}
bool Obj::isCover() const { return view(id_).cover; }

Obj& Obj::toFront() {
  return apply(*this, [&](auto& d) {
    // With keys 1, 2, 3, raising the first gives it 4; the list itself keeps its old sequence
    // until the next compact() sorts it.
    d.order = detail::gNextOrder++;
    detail::gNeedSort = true;
    detail::markChanged();
  });
}

void Obj::remove() {
  auto* d = find(id_);
  if (!d) return;
  // A field being edited hands its text over before it goes.
  if (d->kind == Kind::TextField && editingField() == *this) endEditing();
  // Goes by id, not by d, so it does nothing if the object has already gone while editing ended.
  detail::destroy(id_);
}

Obj& Obj::setNum(const std::string& key, double v) {
  return apply(*this, [&](auto& d) { d.nums[key] = v; });
}
double Obj::num(const std::string& key, double def) const {
  const auto& n = view(id_).nums;
  // Looked up with find, as operator[] would insert the key and cannot be used on the const view.
  auto it = n.find(key);
  return it == n.end() ? def : it->second;
}
bool Obj::hasNum(const std::string& key) const { return view(id_).nums.count(key) > 0; }
Obj& Obj::setStr(const std::string& key, const std::string& v) {
  return apply(*this, [&](auto& d) { d.strs[key] = v; });
}
std::string Obj::str(const std::string& key) const {
  const auto& s = view(id_).strs;
  auto it = s.find(key);
  return it == s.end() ? std::string() : it->second;
}
Obj& Obj::setRefs(const std::string& key, std::vector<Obj> v) {
  return apply(*this, [&](auto& d) { d.refs[key] = std::move(v); });
}
// Returns a copy of the handles. Objects among them may have been removed since, so check valid()
// where it matters.
std::vector<Obj> Obj::refs(const std::string& key) const {
  const auto& r = view(id_).refs;
  auto it = r.find(key);
  return it == r.end() ? std::vector<Obj>() : it->second;
}

Obj newImage(const std::string& path, float x, float y) {
  auto& d = detail::create(Kind::Image);
  d.path = path;
  d.x = x;
  d.y = y;
  // A failed load sets both sizes to 0, which makes the empty placeholder.
  detail::imageSize(path, &d.natW, &d.natH);
  return Obj(d.id);
}

Obj newText(const std::string& text, float x, float y, float size, Align align) {
  auto& d = detail::create(Kind::Text);
  d.text = text;
  d.textSize = size;
  d.align = align;
  d.x = x;
  d.y = y;
  measureInto(d);
  return Obj(d.id);
}

Obj newRect(float w, float h, float x, float y) {
  auto& d = detail::create(Kind::Rect);
  d.natW = std::fabs(w);
  d.natH = std::fabs(h);
  d.x = x;
  d.y = y;
  return Obj(d.id);
}

std::vector<Obj> drawList() {
  std::vector<Obj> out;
  // Handles instead of pointers: the caller may remove objects while looping, and their handles
  // simply go inert.
  for (auto* d : detail::ordered()) out.emplace_back(d->id);
  return out;
}

size_t liveCount() { return detail::gLive.size(); }

void clearScene() {
  if (editingField()) endEditing();
  // Ids are gathered first because destroy() may compact gList, which would upset a loop running
  // over it.
  std::vector<uint32_t> ids;
  for (auto* d : detail::ordered()) ids.push_back(d->id);
  for (uint32_t id : ids) detail::destroy(id);
  detail::compact();
}

Box boxOf(const Obj& o) {
  const auto& d = view(o.id());
  // Halves of the on-screen size: 100 wide at scale -0.5 gives hw 25. Rotation is not taken into
  // account.
  return Box{d.x, d.y, d.natW * std::fabs(d.xScale) / 2, d.natH * std::fabs(d.yScale) / 2};
}

std::string numText(double v) {
  if (v == 0) return "0";  // also turns -0 into 0
  char buf[64];
  // 14 digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
  std::snprintf(buf, sizeof buf, "%.14g", v);
  return buf;
}

void measureText(const std::string& text, float size, float* w, float* h) {
  detail::textSize(text, size, w, h);
}

}  // namespace eng
