// Display objects: images, texts and rectangles in one draw list (creation
// order, toFront moves to the end), held by handles that stay safe after the
// object is removed. Positions are centres in the 480 x 320 logical space.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

constexpr int kLogicalW = 480;
constexpr int kLogicalH = 320;

struct Color {
  float r = 1, g = 1, b = 1;
  bool operator==(const Color&) const = default;
};

enum class Phase { Began, Moved, Ended, Cancelled };
enum class Kind { Image, Text, Rect, TextField };
enum class Align { Left, Center };

class Obj;

// A touch as handlers see it. Built by the engine for real input, or built in
// code (computer players) with any target and an optional "AI" marker.
struct Touch {
  Phase phase = Phase::Ended;
  float x = 0, y = 0;        // logical units
  int64_t time = 0;          // ms, from the engine clock
  std::string touchType;     // "" for a person, "AI" for built touches
  uint32_t target = 0;       // id of the object the touch is offered to (0 none)
  int id = 0;                // finger id
};

// Returns true when the touch was handled (dispatch stops there).
using TouchHandler = std::function<bool(const Touch&)>;

// Safe handle. Default-constructed or removed handles are inert: reads give
// defaults, writes and tweens do nothing.
class Obj {
 public:
  Obj() = default;
  explicit Obj(uint32_t id) : id_(id) {}
  uint32_t id() const { return id_; }
  bool valid() const;  // exists and not removed
  explicit operator bool() const { return valid(); }
  bool operator==(const Obj& o) const { return id_ == o.id_; }

  Kind kind() const;
  float x() const;
  float y() const;
  float xScale() const;
  float yScale() const;
  float rotation() const;  // degrees clockwise
  float alpha() const;
  Color fill() const;
  float width() const;   // natural (unscaled) size
  float height() const;
  float contentWidth() const;   // on screen: natural x |scale|
  float contentHeight() const;
  const std::string& path() const;  // image path ("" otherwise)
  const std::string& text() const;  // text content ("" otherwise)
  float textSize() const;
  float slice() const;

  Obj& setX(float v);
  Obj& setY(float v);
  Obj& setPos(float x, float y);
  Obj& setXScale(float v);
  Obj& setYScale(float v);
  Obj& setScale(float sx, float sy);
  Obj& setRotation(float deg);
  Obj& setAlpha(float a);
  Obj& setFill(Color c);       // tint for images/rects, colour for texts
  Obj& setFill(float r, float g, float b) { return setFill(Color{r, g, b}); }
  // Sets the on-screen size by changing the scale (keeps mirroring sign).
  Obj& setSize(float w, float h);
  Obj& setWidth(float w);
  Obj& setHeight(float h);
  Obj& setText(const std::string& t);
  // A scaled picture whose outer `inset` units on each side keep their size
  // while the middle stretches (a frame or panel drawn at any size). Drawn
  // upright and unmirrored; 0 scales the whole picture.
  Obj& setSlice(float inset);
  // Texts only: a thin outline of `width` logical units in colour c around
  // every glyph, so the text reads on any background; 0 takes it away.
  Obj& setOutline(float width, Color c = Color{0, 0, 0});
  float outlineWidth() const;
  Obj& setHandler(TouchHandler h);
  bool hasHandler() const;
  // A cover (a panel, a dialog) stops every touch that lands on it: nothing
  // drawn under it hears one. Without a handler it acts on nothing itself.
  Obj& setCover(bool on = true);
  bool isCover() const;
  Obj& toFront();
  void remove();

  // Free named fields for the game's handlers.
  Obj& setNum(const std::string& key, double v);
  double num(const std::string& key, double def = 0) const;
  bool hasNum(const std::string& key) const;
  Obj& setStr(const std::string& key, const std::string& v);
  std::string str(const std::string& key) const;
  Obj& setRefs(const std::string& key, std::vector<Obj> v);
  std::vector<Obj> refs(const std::string& key) const;

 private:
  uint32_t id_ = 0;
};

// Creating objects. An image that cannot be loaded gives an empty placeholder
// (0 x 0, draws nothing) and a log line, never an invalid handle.
Obj newImage(const std::string& path, float x, float y);
Obj newText(const std::string& text, float x, float y, float size, Align align = Align::Left);
Obj newRect(float w, float h, float x, float y);

// A picture made once from others and then used by its name like a loaded
// one: each part is drawn in order, centred at (x, y) of a w x h picture, at
// the size and alpha given (its 2x variant from the parts' own). One copy
// then draws what took several, an opaque one where the parts cover it all.
// A name already made keeps its first picture.
struct PicturePart {
  std::string path;
  float x = 0, y = 0, w = 0, h = 0, alpha = 1;
};
void composePicture(const std::string& name, int w, int h, const std::vector<PicturePart>& parts);

// Draw list in draw order (back to front), live objects only.
std::vector<Obj> drawList();
size_t liveCount();
// Removes every object (used by tests and on shutdown).
void clearScene();

// Touch dispatch: hit-test at the point, topmost first; stops at the first
// handler returning true, or at the first cover. Other objects without a
// handler let touches through.
// Returns true when some handler took it.
bool dispatchTouch(Touch t);

// Watchers see every touch dispatchTouch gets, before any handler, wherever
// it lands (a control pressed and dragged off learns of the release there).
// Returns an id for removeTouchWatcher.
int addTouchWatcher(std::function<void(const Touch&)> fn);
void removeTouchWatcher(int id);

// Hit box of an object in logical units (axis-aligned, from centre and
// on-screen size).
struct Box {
  float cx, cy, hw, hh;
};
Box boxOf(const Obj& o);

// Plain decimal form of a number: 3, 12.4 (up to 14 significant digits).
std::string numText(double v);

// Measuring text without creating an object: width and height of the block.
void measureText(const std::string& text, float size, float* w, float* h);

}  // namespace eng
