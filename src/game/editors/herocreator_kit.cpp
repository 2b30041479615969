// Drawing pieces every hero editor screen shares.
#include "game/core/basic.h"
#include "game/core/state.h"
#include "game/editors/herocreator.h"

namespace bv {

namespace {
// The refusal message's own layer, emptied before it is shown again.
constexpr int kMessageLayer = 63;
}  // namespace

void heroBackdrop(const std::string& background, const std::string& title) {
  cleanImg();
  displayNewImage(background, 240, 160);
  gui(470, 310, 240, 160, title, 1).setAlpha(0.5f);
}

// The step travels on the arrow object as "n", and a stat number as "v" only when it is above 0,
// so paging arrows carry no "v". A dimmed arrow returns before a handler is set, so a touch on it
// never reaches redraw.
void heroArrow(float x, float y, int step, bool dimmed, const std::function<void()>& redraw,
               int stat) {
  eng::Obj a = displayNewImage("img/arrow.png", x, y, 3);
  if (step > 0) a.setXScale(-1);
  a.setNum("n", step);
  if (stat > 0) a.setNum("v", stat);
  if (dimmed) {
    a.setAlpha(0.5f);
    return;
  }
  a.setHandler([a, redraw](const eng::Touch& t) { return arrow(t, a, redraw); });
}

eng::Obj heroLabel(const std::string& text, float left, float y, float size) {
  eng::Obj t = displayNewText(text, left, y, "", size);
  // The x position is the text's centre, so half the measured width is added: left 44 and width 60
  // give x 74.
  t.setX(left + t.contentWidth() / 2);
  return t;
}

eng::Obj heroColouredText(const std::string& text, float x, float y, float size, eng::Color colour) {
  // The dark copy goes down first, one unit right and below, as a shadow. Only the coloured text
  // is returned, so later changes to it leave the shadow as it was.
  displayNewText(text, x + 1, y + 1, "", size, 1, eng::Align::Center).setFill(0.1f, 0.06f, 0.04f);
  eng::Obj t = displayNewText(text, x, y, "", size, 1, eng::Align::Center);
  t.setFill(colour);
  return t;
}

void heroBox(float x, float y, float w, float h, const std::string& title) {
  gui(w, h, x, y, "", 2).setAlpha(0.85f);
  displayNewText(title, x, y - h / 2 + 11, "", 16, 1, eng::Align::Center);
}

void showCouldNotSave() {
  cleanImg(kMessageLayer);
  eng::Obj text = displayNewText("Could not save.", 240, 160, "", 22, kMessageLayer, eng::Align::Center);
  text.setFill(1, 0.35f, 0.3f);
  // The panel takes its size from the text, which therefore has to exist first and is then raised
  // above the panel.
  gui(text.contentWidth() + 40, text.contentHeight() + 24, 240, 160, "", 2, kMessageLayer);
  text.toFront();
}

}  // namespace bv
