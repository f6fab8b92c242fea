#pragma once

#include <cmath>

#include "helper/Types.h"

// Geometry of driving and shooting, in the game's angle convention: a facing angle a points
// along (-sin a, cos a).
namespace aiming {

/// The unit direction a tank with that facing angle drives and fires along.
inline TwoFloats facing(float angle) {
    return {-std::sin(angle), std::cos(angle)};
}

/// The facing angle that points along u.
inline float angleOf(TwoFloats u) {
    return std::atan2(-u.x, u.y);
}

/// The same angle in -pi..pi.
float wrapAngle(float a);

/// Whether the segment from a to b passes within radius of centre.
bool segmentHitsCircle(TwoFloats a, TwoFloats b, TwoFloats centre, float radius);

/// Where to aim from `from` so a shot of that speed, leaving `muzzle` units out, meets a target at
/// `target` moving steadily with `velocity`; the target itself when it cannot be caught.
TwoFloats leadPoint(TwoFloats from, TwoFloats target, TwoFloats velocity, float shotSpeed, float muzzle);

/// A shot off one of the four arena edges (which bounce bullets like mirrors) that reaches the
/// target with both legs clear; gives the point to aim at (the target mirrored in that edge),
/// preferring the shortest path. False when no edge gives a clear path.
template <typename ClearLine>
bool bankShot(TwoFloats topLeft, TwoFloats bottomRight, TwoFloats from, TwoFloats target, ClearLine clear,
              TwoFloats& aimAt);

/// The point where the shot towards the mirrored target meets the edge, for one edge: 0 left,
/// 1 right, 2 top, 3 bottom; the mirrored target comes back in mirrored.
TwoFloats mirrorInEdge(TwoFloats topLeft, TwoFloats bottomRight, int edge, TwoFloats from, TwoFloats target,
                       TwoFloats& mirrored);

template <typename ClearLine>
bool bankShot(TwoFloats topLeft, TwoFloats bottomRight, TwoFloats from, TwoFloats target, ClearLine clear,
              TwoFloats& aimAt) {
    float best = 1e9f;
    bool found = false;
    for (int edge = 0; edge < 4; ++edge) {
        TwoFloats mirrored;
        const TwoFloats bounce = mirrorInEdge(topLeft, bottomRight, edge, from, target, mirrored);
        const float length = std::hypot(mirrored.x - from.x, mirrored.y - from.y);
        if (length >= best || !clear(from, bounce) || !clear(bounce, target)) continue;
        best = length;
        aimAt = mirrored;
        found = true;
    }
    return found;
}

} // namespace aiming
