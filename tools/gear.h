// Headgear, weapons, armour and mounts that dress the orblings.
#pragma once
#include "canvas.h"

namespace art {

// Fills a shape with a dark outline of outlinePx device pixels around it.
void inked(Canvas& c, const Shape& s, Col col, float outlinePx = 1.f);
void inked(Canvas& c, const Shape& s, const Paint& p, float outlinePx = 1.f);

enum class Hat {
  None, Konfed, Corinthian, Conical, Kettle, FieldCap, Ushanka, Bearskin, Feathered, Galea, Bicorne, Shako,
  Morion, Kufi, Tricorne, Fez, Turban, Pickelhaube, Stahlhelm, Jingasa, Kabuto, Winged, GreatHelm, Crown,
  Beret, Wizard, Laurel, TopHat
};
// The hat sits on a ball of radius r centred at (cx, cy); tint colours the cloth/crest.
void drawHat(Canvas& c, Hat h, float cx, float cy, float r, Col tint);

// Spear from its butt at (bx, by) to its tip at (tx, ty).
void drawSpear(Canvas& c, float bx, float by, float tx, float ty);
// Sword with its hilt at (hx, hy), pointing along angle (radians, 0 = right, -pi/2 = up).
void drawSword(Canvas& c, float hx, float hy, float angle, float len, bool curved = false);
void drawBow(Canvas& c, float cx, float cy, float h);
void drawMusket(Canvas& c, float x0, float y0, float x1, float y1);
// Steel breastplate over the lower part of a ball.
void drawArmour(Canvas& c, float cx, float cy, float r, Col metal);
void drawRoundShield(Canvas& c, float cx, float cy, float r, Col face, Col rim);
// Horse facing right; (cx, cy) is the middle of its back, s about 1 for a 44 px mount.
void drawHorse(Canvas& c, float cx, float cy, float s, Col coat, Col mane, bool barded = false, Col bard = {});
void drawWings(Canvas& c, float cx, float cy, float s, Col feather);

}  // namespace art

namespace art {
void drawCheck(Canvas& c, float cx, float cy, float s, Col k);
void drawCross(Canvas& c, float cx, float cy, float s, Col k);
}  // namespace art
