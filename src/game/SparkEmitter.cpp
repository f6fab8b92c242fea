/*
 * Simulates a list of sparks. burst appends eight at a point, and update moves them, steers them
 * by the drift and wears down their life. draw shrinks, fades and recolours each spark by its
 * remaining life. Life starts at 1, and a spark is removed once its life reaches 0.
 */
#include "src/game/SparkEmitter.h"

#include <cmath>
#include <vector>

#include "src/game/GameConstants.h"
#include "drawing/Drawer.h"
#include "helper/Random.h"

namespace {
constexpr int kSparksPerBurst = 8;
}

void SparkEmitter::burst(TwoFloats point) {
    for (int i = 0; i < kSparksPerBurst; ++i) {
        // (sin a, cos a) is a unit vector, so speed alone sets how far a spark moves. Speeds are
        // spread evenly between minSpeed and maxSpeed.
        const float a = game::kTwoPi * randomUnit();
        const float speed = minSpeed + randomUnit() * (maxSpeed - minSpeed);
        sparks.push_back(Spark{point.x, point.y, std::sin(a), std::cos(a), speed, 1.0f});
    }
}

void SparkEmitter::update() {
    // With the default maxSpeed of 6, a spark at speed 6 loses 0.125 life per update and lasts 8
    // updates. One at speed 0.5 loses about 0.0104 and lasts about 96.
    for (Spark& s : sparks) {
        s.x += s.dirX * s.speed;
        s.y += s.dirY * s.speed;
        s.dirX += drift.x;
        s.dirY += drift.y;
        // Renormalising after adding the drift lets it bend a spark's path without changing its
        // speed. A zero-length direction is left as it is.
        const float len = std::sqrt(s.dirX * s.dirX + s.dirY * s.dirY);
        if (len > 0.0f) {
            s.dirX /= len;
            s.dirY /= len;
        }
        // Fast sparks burn out sooner.
        s.life -= s.speed / (maxSpeed * maxSpeed) * 0.75f;
    }
    // Sparks are independent, so removing the burnt-out ones afterwards keeps the same order.
    std::erase_if(sparks, [](const Spark& s) { return s.life <= 0.0f; });
}

void SparkEmitter::draw(Drawer& drawer) {
    for (const Spark& s : sparks) {
        const float l = s.life;
        // Life 1 gives youngColour and life near 0 gives oldColour. The scale and alpha also
        // shrink with life.
        const ThreeFloats colour{oldColour.x + l * (youngColour.x - oldColour.x),
                                 oldColour.y + l * (youngColour.y - oldColour.y),
                                 oldColour.z + l * (youngColour.z - oldColour.z)};
        drawer.drawImage(L"Blob", {s.x - 8.0f * l, s.y - 8.0f * l}, {0.5f * l, 0.5f * l}, colour, l);
    }
}
