/*
 * Grows a shockwave ring once per update and draws it at that size, fading it out once it has
 * passed the tangible growth.
 */
#include "src/game/ShockwaveEntity.h"

#include "drawing/Drawer.h"

bool ShockwaveEntity::grow() {
    const float tangible = game::kShockwaveTangibleGrowth;
    if (growth < tangible) {
        // Until it is tangible, each update closes 3% of the remaining gap plus 0.01, so it grows
        // fast at first. After that it grows a steady 0.01 until it passes 1.
        growth += (tangible - growth) * 0.03f + 0.01f;
    } else {
        growth += 0.01f;
    }
    return growth > 1.0f;
}

void ShockwaveEntity::draw(Drawer& drawer, float) {
    float alpha = 1.0f;
    if (growth >= game::kShockwaveTangibleGrowth) {
        // The fade eases out over the last third of the growth.
        const float t = (growth - game::kShockwaveTangibleGrowth) * 3.030303f;
        // b runs from 0 to 1 as t does, rising early: t = 0.5 gives b = 0.75, so alpha is 0.25.
        const float b = t / (0.66666663f * t + 0.33333337f);
        alpha = 1.0f - b;
    }
    const float size = game::kShockwaveRadius * growth;
    drawer.drawImage(L"Shockwave", {x - size, y - size}, {growth, growth}, colour, alpha);
}
