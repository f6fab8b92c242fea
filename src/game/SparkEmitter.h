#pragma once

#include <vector>

#include "helper/Types.h"

class Drawer;

/// Short-lived sparks: collision sparks of the arena and the tanks' recoil puffs.
class SparkEmitter {
public:
    struct Spark {
        float x, y, dirX, dirY, speed, life;
    };

    /// Eight sparks at the point, in random directions and speeds.
    void burst(TwoFloats point);
    void update();
    void draw(Drawer& drawer);
    /// Added to every spark's direction each update.
    void setDrift(TwoFloats v) { drift = v; }
    void setColours(const ThreeFloats& young, const ThreeFloats& old) {
        youngColour = young;
        oldColour = old;
    }

    std::vector<Spark> sparks;
    float minSpeed = 0.5f;
    float maxSpeed = 6.0f;
    TwoFloats drift{0.0f, 0.0f};
    ThreeFloats youngColour{1.0f, 1.0f, 1.0f};
    ThreeFloats oldColour{1.0f, 1.0f, 1.0f};
};
