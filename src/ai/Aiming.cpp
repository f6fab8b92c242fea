/*
 * Provides the aiming geometry that is not inline: angle wrapping, a segment-against-circle test,
 * an intercept solver for a steadily moving target, and reflection of a target in an arena edge.
 * bankShot in the header calls mirrorInEdge once per edge.
 */
#include "src/ai/Aiming.h"

#include <algorithm>

namespace aiming {

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
/// A bullet turns round this far inside the edge (its own radius).
constexpr float kBounceInset = 5.0f;
} // namespace

// fmod keeps the sign of its dividend, so negative results need 2π added. For example, -4 gives
// -0.858, then 5.425, then 2.283.
float wrapAngle(float a) {
    a = std::fmod(a + kPi, kTwoPi);
    if (a < 0.0f) a += kTwoPi;
    return a - kPi;
}

bool segmentHitsCircle(TwoFloats a, TwoFloats b, TwoFloats centre, float radius) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    float t = 0.0f;
    // Projects the centre onto the segment, clamped to 0..1 so the nearest point stays on it. A
    // zero-length segment keeps t=0 and tests a as a point.
    if (length2 > 0.0f) t = std::clamp(((centre.x - a.x) * dx + (centre.y - a.y) * dy) / length2, 0.0f, 1.0f);
    const float px = a.x + dx * t - centre.x;
    const float py = a.y + dy * t - centre.y;
    // Strict: a segment passing at exactly the radius does not count as a hit.
    return px * px + py * py < radius * radius;
}

TwoFloats leadPoint(TwoFloats from, TwoFloats target, TwoFloats velocity, float shotSpeed, float muzzle) {
    // |target + velocity t - from| = muzzle + shotSpeed t, solved for the earliest t > 0.
    const float dx = target.x - from.x;
    const float dy = target.y - from.y;
    // Squaring both sides gives a t² + b t + c = 0 with these coefficients.
    const float a = velocity.x * velocity.x + velocity.y * velocity.y - shotSpeed * shotSpeed;
    const float b = 2.0f * (dx * velocity.x + dy * velocity.y - muzzle * shotSpeed);
    const float c = dx * dx + dy * dy - muzzle * muzzle;
    float t = -1.0f;
    // When the shot is no faster than the target, b t + c = 0 remains, and only a negative b gives
    // a positive t.
    if (std::fabs(a) < 1e-6f) {
        if (b < 0.0f) t = -c / b;
    } else {
        const float disc = b * b - 4.0f * a * c;
        if (disc >= 0.0f) {
            const float root = std::sqrt(disc);
            const float t1 = (-b - root) / (2.0f * a);
            const float t2 = (-b + root) / (2.0f * a);
            const float lo = std::min(t1, t2);
            const float hi = std::max(t1, t2);
            // Takes the earliest positive root; if both roots are non-positive, hi fails the check
            // below.
            t = lo > 0.0f ? lo : hi;
        }
    }
    // A target that cannot be caught, or only after 600 updates, is aimed at where it is now.
    if (t <= 0.0f || t > 600.0f) return target;
    return {target.x + velocity.x * t, target.y + velocity.y * t};
}

TwoFloats mirrorInEdge(TwoFloats topLeft, TwoFloats bottomRight, int edge, TwoFloats from, TwoFloats target,
                       TwoFloats& mirrored) {
    mirrored = target;
    float line = 0.0f;
    // Edges 0 and 1 are lines of constant x; any value above 2 is treated as the bottom edge.
    const bool vertical = edge < 2;
    switch (edge) {
    case 0: line = topLeft.x + kBounceInset; break;
    case 1: line = bottomRight.x - kBounceInset; break;
    case 2: line = topLeft.y + kBounceInset; break;
    default: line = bottomRight.y - kBounceInset; break;
    }
    if (vertical) {
        // The straight line to the reflected target crosses the edge at the bounce point. For
        // example, with the line at 5, target x 20 and from x 50, mirrored x is -10 and t = 0.75.
        mirrored.x = 2.0f * line - target.x;
        const float t = (line - from.x) / (mirrored.x - from.x);
        return {line, from.y + (mirrored.y - from.y) * t};
    }
    mirrored.y = 2.0f * line - target.y;
    const float t = (line - from.y) / (mirrored.y - from.y);
    return {from.x + (mirrored.x - from.x) * t, line};
}

} // namespace aiming
