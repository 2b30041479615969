// The credits: eight rows of friends of the game climbing over the night sky
// without end. Each row's panel opens its page in the browser.
#include <cmath>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/core/state.h"
#include "game/credits/credits.h"

namespace bv {

namespace {

struct CreditRow {
  const char* link;
  const char* country;  // an orbling character's body, or "" for a picture
  const char* picture;  // the picture when there is no body
  std::vector<int> overlays;
  const char* description;
  const char* name;
};

const CreditRow kRows[8] = {
    {"https://brimvale.example/friends/round-table-studio", "", "img/credits/1.png", {},
     "Every orbling, castle and sound\nof the game, drawn round", "Round Table Studio"},
    {"https://brimvale.example/friends/pierogi-pete", "polandball", "", {1},
     "Feeds the Winged Hussars\nbefore every charge", "Pierogi Pete"},
    {"https://brimvale.example/friends/lady-teacup", "britainball", "", {231354, 231355},
     "Keeps the tea warm\nthrough the longest siege", "Lady Teacup"},
    {"https://brimvale.example/friends/professeur-baguette", "franceball", "", {5, 1},
     "Counts every dice roll\ntwice, to be sure", "Professeur Baguette"},
    {"https://brimvale.example/friends/mamma-lasagna", "italyball", "", {231356},
     "Cooks for the Colosseum\nand tastes every balance patch", "Mamma Lasagna"},
    {"https://brimvale.example/friends/captain-kettle", "germanball", "", {2, 3},
     "Tested every map until\nthe castles fell down", "Captain Kettle"},
    {"https://brimvale.example/friends/sensei-sakura", "japanball", "", {231357},
     "Teaches the ninjas\nto stand very, very still", "Sensei Sakura"},
    {"https://brimvale.example/friends/orbling-tv", "", "img/credits/5.png", {},
     "Battles, maps and clever tricks\nevery week\nCome and watch!", "Orbling TV"},
};

constexpr float kTop = -64;       // where every part of a row ends its climb
constexpr float kSpeed = 40;      // units per second
constexpr float kSpacing = 96;
constexpr int64_t kFrameMs = 33;  // the slow climb looks smooth at 30 frames a second
// The night sky under its half-transparent panel, made once into one picture.
constexpr const char* kSky = "composed/credits_sky.png";
// A row's panel, stretched once to its size: drawn pixel for pixel, it costs
// a software renderer far less than stretching it again on every frame.
constexpr const char* kRowPanel = "composed/credits_row.png";

// Straight up to the top at the one speed, so the rows keep their spacing.
void climb(eng::Obj o, std::function<void()> done = {}) {
  eng::Tween tw;
  tw.time = std::llround((o.y() - kTop) / kSpeed * 1000);
  tw.y = kTop;
  tw.tag = "credits";
  tw.group = kGroupCredits;
  tw.onComplete = std::move(done);
  tw.frameMs = kFrameMs;
  eng::transition(o, tw);
}

void buildRow(int i, float y) {
  GameState& g = G();
  const CreditRow& r = kRows[i - 1];
  eng::Obj panel = displayNewImage(kRowPanel, 240, y, 64);
  panel.setCover();
  panel.setAlpha(0.5f);
  std::string link = r.link;
  // The picture and texts have no handler: touches on them reach the panel.
  panel.setHandler([link](const eng::Touch& t) {
    if (t.phase == eng::Phase::Ended) eng::openLink(link);
    return true;
  });
  eng::Obj picture;
  if (r.country[0] != '\0') {
    picture = drawBodyPicture(r.country, r.overlays, 64, y, 2, i);
  } else {
    picture = displayNewImage(r.picture, 64, y, i);
    picture.setScale(2, 2);
  }
  picture.setNum("row", i);
  displayNewText(r.name, 288, y - 24, "", 14, i, eng::Align::Center);
  displayNewText(r.description, 288, y + 8, "", 12, i, eng::Align::Center);
  g.creditPicture[i] = picture;
  g.creditPanel[i] = panel;
  climb(panel);
  for (const eng::Obj& o : g.img_array[i]) {
    if (o == picture)
      climb(o, [picture] { redoCredits(picture); });
    else
      climb(o);
  }
}

void removeRowPanel(int i) {
  GameState& g = G();
  eng::Obj panel = g.creditPanel[i];
  std::erase(g.img_array[64], panel);
  panel.remove();
  g.creditPanel[i] = eng::Obj{};
}

}  // namespace

void credits() {
  GameState& g = G();
  g.incredits = 1;
  // Entering again starts one fresh list: nothing of an earlier one recycles.
  eng::cancelTag("credits");
  cleanImg();
  g.creditPicture = {};
  g.creditPanel = {};
  eng::composePicture(kSky, 480, 320,
                      {{"img/background/menu_7.png", 240, 160, 480, 320, 1},
                       {panelImage(1), 240, 160, 480, 320, 0.5f}});
  eng::composePicture(kRowPanel, 440, 72, {{panelImage(1), 220, 36, 440, 72, 1}});
  displayNewImage(kSky, 240, 160, 63);
  for (int i = 1; i <= 8; ++i) buildRow(i, 320 + kSpacing * i);
}

void redoCredits(const eng::Obj& picture) {
  GameState& g = G();
  if (g.incredits == 0 || !picture.valid()) return;
  int i = static_cast<int>(picture.num("row"));
  if (i < 1 || i > 8 || !(g.creditPicture[i] == picture)) return;  // an old list's row
  const eng::Obj& previous = g.creditPicture[i == 1 ? 8 : i - 1];
  float y = previous.valid() ? previous.y() + kSpacing : 320 + kSpacing;
  cleanImg(i);
  removeRowPanel(i);
  buildRow(i, y);
}

}  // namespace bv
