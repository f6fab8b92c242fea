#pragma once

#include <cmath>

#include "src/game/Vector2.h"
#include "helper/Random.h"
#include "helper/Types.h"

// Small helpers the creatures share.
namespace creatures {

/// A random direction of length 1 (zero in the unlikely case both draws land on the centre).
inline TwoFloats randomUnitVector(RandomStream& random) {
    const float rx = 2.0f * random.unit() - 1.0f;
    const float ry = 2.0f * random.unit() - 1.0f;
    return vec::unit({rx, ry});
}

/// The unit direction from `from` to `to` as the game's angle convention gives it: (0, 1) when they coincide.
inline TwoFloats headingTowards(TwoFloats from, TwoFloats to) {
    const float a = std::atan2(to.x - from.x, to.y - from.y);
    return {std::sin(a), std::cos(a)};
}

/// Creatures spare exactly their own colour.
inline bool sameColour(const ThreeFloats& a, const ThreeFloats& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline float distanceSquared(TwoFloats a, TwoFloats b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}

} // namespace creatures
