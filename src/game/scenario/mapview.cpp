// The map part of the scenario screen: a 9 x 9 window of 32-unit tiles
// around the camera, with ground edges, obstacles, objects in their holders'
// colours, the heroes near the camera and the selected hero's move arrows.
#include <algorithm>
#include <cmath>

#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/data/colours.h"
#include "game/scenario/scenario.h"

namespace bv {

namespace {

constexpr int kTileLayer = kMapTileLayer;
constexpr int kTopLayer = kMapTopLayer;

using Grid = std::vector<std::vector<MapCell>>;

// Whether a map cell lies in the 9 x 9 window around the camera.
bool inWindow(CellXY cell, int cx, int cy) {
  return std::abs(cell.x - cx) <= 4 && std::abs(cell.y - cy) <= 4;
}

eng::Obj cellPicture(const std::string& path, int x, int y, float sx, float sy, int layer) {
  eng::Obj o = displayNewImage(path, sx, sy, layer);
  o.setNum("cx", x).setNum("cy", y);
  return o;
}

// A hero takes the touches on its ball; the rest of its cell belongs to what
// lies under it, so a castle under its own hero still opens.
bool heroBody(const ScTouch& e) { return onBall(e.target, e.x, e.y) ? scHeroTouch(e) : false; }

bool castleAndCamera(const ScTouch& e) {
  moveCamera(e);  // refuses castles; kept so every map picture moves the camera alike
  return castleTouch(e);
}

void drawObject(MapCell& cell, int x, int y, float sx, float sy) {
  const int code = cell.code;
  if (code == 843) {
    const auto* w = std::get_if<WildArmy>(&cell.data);
    if (!w) return;
    eng::Obj o = cellPicture("img/countries/" + w->country + "/" + std::to_string(w->tier) + ".png",
                             x, y, sx, sy, kTileLayer);
    o.setY(sy - (o.height() - 32) / 2);  // stands on the cell's lower edge
    scListen(o, moveCamera);
    return;
  }
  const int kind = cellKind(cell);
  if (code == 10 && kind == 1) {
    // The item itself lies there; a tap goes through to the tile.
    eng::Obj o = displayNewImage("img/items/" + std::to_string(cell.owner.value_or(0)) + ".png", sx,
                                 sy, kTileLayer);
    o.setSize(30, 30);
    return;
  }
  eng::Obj o = cellPicture("img/map/building/" + std::to_string(code) + ".png", x, y, sx, sy,
                           kTileLayer);
  switch (code) {
    case 1:
      o.setNum("cityid", cellCityId(cell)).setFill(ownerColour(cell.owner.value_or(0)));
      scListen(o, castleAndCamera);
      return;
    case 3:
      if (!cell.mineOwner) cell.mineOwner = 0;
      displayNewImage("img/flag.png", sx + 8, sy - 8, kTopLayer)
          .setScale(0.55f, 0.55f)
          .setFill(ownerColour(*cell.mineOwner));
      break;
    case 4:
      o.setFill(ownerColour(cell.owner.value_or(0)));
      break;
    case 10:
      if (auto c = itemClassColour(cell.owner.value_or(0))) o.setFill(*c);
      break;
    default:
      break;
  }
  scListen(o, moveCamera);
}

void drawHero(const ScenarioHero& h, float sx, float sy, bool selected) {
  const auto& types = G().heroes;
  displayNewImage("img/flag.png", sx + 7, sy - 13, kTopLayer)
      .setScale(0.6f, 0.6f)
      .setFill(ownerColour(h.owner));
  if (h.hid < 1 || h.hid > (int)types.size()) return;
  size_t first = G().img_array[kTopLayer].size();
  eng::Obj body = drawBodyPicture(types[h.hid - 1].country, types[h.hid - 1].attr, sx, sy, 0.9f, kTopLayer);
  body.setNum("hid", h.id).setNum("cx", h.pos.x).setNum("cy", h.pos.y);
  scListen(body, heroBody);
  if (selected) {
    auto& layer = G().img_array[kTopLayer];
    for (size_t i = first; i < layer.size(); ++i) layer[i].setAlpha(0.6f);
  }
}

struct Direction {
  int dx, dy, rotation;
};
constexpr Direction kDirections[4] = {{-1, 0, 0}, {1, 0, 180}, {0, -1, 90}, {0, 1, 270}};

void drawArrows(const ScenarioHero& h, int cx, int cy) {
  for (const Direction& d : kDirections) {
    if (!stepOffered(h, d.dx, d.dy)) continue;  // the rule heroMove keeps to
    int tx = h.pos.x + d.dx, ty = h.pos.y + d.dy;
    // A target outside the window would put its arrow under the side panel
    // or the money bar, or off the screen: no arrow the player cannot see.
    if (!inWindow({tx, ty}, cx, cy)) continue;
    ArrowLook look = moveArrowLook(h, tx, ty);
    const float x = windowX(tx - cx + 5), y = windowY(ty - cy + 5);
    if (look.tinted && std::max({look.tint.r, look.tint.g, look.tint.b}) < 0.5f)
      displayNewImage("img/arrow_glow.png", x, y, kTopLayer)
          .setScale(0.7f, 0.7f)
          .setRotation((float)d.rotation);  // a dark arrow shows over a dark army or castle
    eng::Obj a = displayNewImage("img/arrow.png", x, y, kTopLayer);
    a.setScale(0.7f, 0.7f).setAlpha(0.7f).setRotation((float)d.rotation);
    if (look.tinted) a.setFill(look.tint);
    a.setNum("px", d.dx).setNum("py", d.dy);
    scListen(a, heroMove);
  }
}

}  // namespace

CellXY clampCamera(CellXY c, int w, int h) {
  auto clamp1 = [](int v, int side) {
    if (v < 5) return 5;
    if (v >= side - 4) return side - 4;
    return v;
  };
  return {clamp1(c.x, w), clamp1(c.y, h)};
}

std::vector<BorderPiece> borderPieces(const Grid& map, int x, int y) {
  const int w = (int)map.size(), h = w ? (int)map[0].size() : 0;
  auto inMap = [&](int cx, int cy) { return cx >= 1 && cx <= w && cy >= 1 && cy <= (int)map[cx - 1].size(); };
  std::vector<BorderPiece> out;
  if (!inMap(x, y) || h == 0) return out;
  const int g = map[x - 1][y - 1].ground;
  if (g <= 0) return out;
  // A neighbour counts its ground when it differs from this cell's, else 0.
  auto seen = [&](int dx, int dy) {
    if (!inMap(x + dx, y + dy)) return 0;
    int n = map[x + dx - 1][y + dy - 1].ground;
    return n == g ? 0 : n;
  };
  struct Side {
    int dx, dy, rotation;
    int ax, ay, bx, by;  // flanking diagonals: "i2" when only a matches, "i" when only b
  };
  static constexpr Side kSides[4] = {{0, -1, 0, -1, -1, 1, -1},
                                     {1, 0, 90, 1, -1, 1, 1},
                                     {0, 1, 180, 1, 1, -1, 1},
                                     {-1, 0, 270, -1, 1, -1, -1}};
  bool got[4] = {};
  for (int s = 0; s < 4; ++s) {
    const Side& sd = kSides[s];
    if (seen(sd.dx, sd.dy) <= g) continue;
    bool a = seen(sd.ax, sd.ay) == 0, b = seen(sd.bx, sd.by) == 0;
    const char* piece = a && b ? "i3" : b ? "i" : a ? "i2" : "b";
    out.push_back({sd.dx, sd.dy, piece, sd.rotation});
    got[s] = true;
  }
  // Corners between two sides that both got a piece: NE, SE, SW, NW.
  struct Corner {
    int s1, s2, dx, dy, rotation;
  };
  static constexpr Corner kCorners[4] = {
      {0, 1, 1, -1, 0}, {1, 2, 1, 1, 90}, {2, 3, -1, 1, 180}, {3, 0, -1, -1, 270}};
  for (const Corner& c : kCorners)
    if (got[c.s1] && got[c.s2]) out.push_back({c.dx, c.dy, "c", c.rotation});
  return out;
}

bool allied(int a, int b) {
  for (const AllianceRecord& r : G().sc_all)
    if ((r.first == a && r.second == b) || (r.first == b && r.second == a)) return true;
  return false;
}

bool inSafeZone(int x, int y) {
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const MapCell* c = scCell(x + dx, y + dy);
      if (c && c->code == 9) return true;
    }
  return false;
}

ArrowLook moveArrowLook(const ScenarioHero& selected, int tx, int ty) {
  const int me = G().sc_local.turn;
  auto foe = [me](int owner) { return owner != me && !allied(me, owner); };
  const bool fromSafe = inSafeZone(selected.pos.x, selected.pos.y);
  int other = heroAt(tx, ty);
  if (other >= 0) {
    int owner = G().sc_heroes[other].owner;
    if (foe(owner) && !fromSafe && !inSafeZone(tx, ty)) return {true, true, {1, 0, 0}};
    return {false, false, {}};
  }
  const MapCell* c = scCell(tx, ty);
  if (!c) return {false, false, {}};
  switch (c->code) {
    case 1: {
      int holder = c->owner.value_or(0);
      if (foe(holder) && !fromSafe) return {true, true, {0, 0, 0}};
      if (holder == me) return {true, true, {0, 1, 0}};
      return {false, false, {}};
    }
    case 10:
      return {true, true, {97 / 255.0f, 183 / 255.0f, 183 / 255.0f}};
    case 843:
      return {true, true, {100 / 255.0f, 0, 0}};
    default:
      return {true, false, {}};
  }
}

void displayScenarioMap() {
  GameState& g = G();
  g.dontMoveCamera = 0;
  const int w = mapW(), h = mapH();
  g.sc_local.camera = clampCamera(g.sc_local.camera, w, h);
  g.wait = 0;
  const int cx = g.sc_local.camera.x, cy = g.sc_local.camera.y;
  auto cellOf = [&](int i, int j) { return scCell(cx - 5 + i, cy - 5 + j); };

  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j)
      if (const MapCell* c = cellOf(i, j); c && c->ground > 0) {
        eng::Obj t = cellPicture("img/map/ground.png", cx - 5 + i, cy - 5 + j, windowX(i), windowY(j),
                                 kTileLayer);
        t.setFill(groundColour(c->ground));
        scListen(t, moveCamera);
      }

  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) {
      const MapCell* c = cellOf(i, j);
      if (!c || c->ground <= 0) continue;
      for (const BorderPiece& p : borderPieces(g.sc_map, cx - 5 + i, cy - 5 + j)) {
        int pi = i + p.dx, pj = j + p.dy;
        float sx = windowX(pi), sy = windowY(pj);
        // Off the window's right and lower edges, or wholly under the side
        // panel or above the screen: not drawn.
        if (sy >= 288 || sx >= 480 || pi < 0 || pj < 0) continue;
        displayNewImage("img/map/ground_" + p.piece + ".png", sx, sy, kTileLayer)
            .setFill(groundColour(c->ground))
            .setRotation((float)p.rotation);
      }
    }

  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j) {
      MapCell* c = cellOf(i, j);
      if (!c) continue;
      const int x = cx - 5 + i, y = cy - 5 + j;
      if (c->env > 0)
        scListen(cellPicture("img/map/environment/" + std::to_string(c->env) + ".png", x, y,
                             windowX(i), windowY(j), kTileLayer),
                 moveCamera);
      if (c->code > 0) drawObject(*c, x, y, windowX(i), windowY(j));
    }

  const ScenarioHero* chosen = nullptr;
  for (const ScenarioHero& hero : g.sc_heroes) {
    if (!inWindow(hero.pos, cx, cy)) continue;
    bool selected = hero.pos == g.sc_local.selected;
    drawHero(hero, windowX(hero.pos.x - cx + 5), windowY(hero.pos.y - cy + 5), selected);
    if (selected) chosen = &hero;
  }
  if (chosen && chosen->stamina > 0) drawArrows(*chosen, cx, cy);
}

bool moveCamera(const ScTouch& e) {
  if (e.phase != eng::Phase::Ended) return true;
  GameState& g = G();
  const MapCell* c = scCell(e.cellX, e.cellY);
  if (!c || c->code == 1 || g.dontMoveCamera != 0 || heroAt(e.cellX, e.cellY) >= 0) return true;
  g.sc_local.camera = {e.cellX, e.cellY};
  displayScenarioAlt();
  return true;
}

}  // namespace bv
