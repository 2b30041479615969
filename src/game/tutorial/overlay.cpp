// The tutorial's overlay: the highlight frame and the lesson panel, and the
// hints that the scripted battle shows at its fixed points.
#include "game/tutorial/overlay.h"

#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/tutorial/tutorial.h"

namespace bv {

const char* const kEngageLesson = "The enemy can now be reached!\nSelect your unit and engage.";

eng::Obj drawHighlight(const Highlight& h) {
  eng::Obj o = displayNewImage("img/tutorial/tutorial.png", h.x, h.y, kOverlayLayer);
  o.setScale(h.sx, h.sy);
  o.setSlice(8);  // the frame's corners and edges keep their size
  if (h.touch) o.setHandler(highlightTouch);
  return o;
}

Highlight frameAround(float x, float y, float w, float h, bool touch) {
  constexpr float kFrame = 32, kMargin = 8;  // the frame picture's size, room around the box
  return {x, y, (w + kMargin) / kFrame, (h + kMargin) / kFrame, touch};
}

Highlight onCell(int col, int row, float sx, float sy, bool touch) {
  return {cellX(col) + 8, cellY(row) + 8, sx, sy, touch};
}

void drawLesson(const std::string& text, float y, float size) {
  float w = 0, h = 0;
  eng::measureText(text, size, &w, &h);
  gui(w + 15, h + 15, 240, y, "", 1, kOverlayLayer);
  displayNewText(text, 240, y, "", size, kOverlayLayer, eng::Align::Center).toFront();
}

void tutorialMoveHint() {
  cleanImg(kOverlayLayer);
  drawLesson("Now touch a lit cell\non the ground to move\nyour unit there.", 140);
  drawHighlight({cellX(4), cellY(2), 1, 1, false});
}

void tutorialEngageHint() {
  cleanImg(kOverlayLayer);
  drawLesson(kEngageLesson, 60);
  drawHighlight(onCell(7, 2, 1, 1));
}

void tutorialComputerNote() {
  cleanImg(kOverlayLayer);
  drawLesson("Now the computer plays its turn.\nWatch what it does!", 60);
  drawHighlight({240, -100, 2, 2, true});  // above the screen
}

}  // namespace bv
