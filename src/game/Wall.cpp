/*
 * Draws a wall in two layers: a tinted back and a top in the border colour.
 */
#include "src/game/Wall.h"

#include "src/game/Vector2.h"
#include "drawing/Drawer.h"

void Wall::drawBack(Drawer& drawer, float, const ThreeFloats& accentColourA, const ThreeFloats& accentColourB) {
    // t is 0 at the left edge and 1 at the right, so a wall at half the width gets an even mix of
    // the two accents.
    const float t = x / drawer.getDrawingAreaSize()[0];
    drawer.drawImage(L"WallBack", {x - 21.0f, y - 21.0f}, {1.0f, 1.0f}, vec::mix(accentColourA, accentColourB, t),
                     1.0f);
}

void Wall::drawTop(Drawer& drawer, float, const ThreeFloats& borderColour) {
    drawer.drawImage(L"WallTop", {x - 18.0f, y - 18.0f}, {1.0f, 1.0f}, borderColour, 1.0f);
}
