#pragma once

#include "helper/Types.h"
#include "src/game/Vector2.h"

// Small measures shared by the computer player's steps.
namespace computerGeometry {

inline constexpr float kPi = 3.1415927f;
/// Two look-ahead distances for a way of driving: the next half-second and a little beyond.
inline constexpr float kNearLook = 24.0f;
inline constexpr float kFarLook = 60.0f;

inline float dot(TwoFloats a, TwoFloats b) {
    return a.x * b.x + a.y * b.y;
}

inline float distance(TwoFloats a, TwoFloats b) {
    return vec::length(vec::sub(a, b));
}

} // namespace computerGeometry
