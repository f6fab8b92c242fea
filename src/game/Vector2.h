#pragma once

#include <cmath>

#include "helper/Types.h"

// Small single-precision helpers for positions, directions and colours.
namespace vec {

inline TwoFloats add(TwoFloats a, TwoFloats b) {
    return {a.x + b.x, a.y + b.y};
}
inline TwoFloats sub(TwoFloats a, TwoFloats b) {
    return {a.x - b.x, a.y - b.y};
}
inline TwoFloats scale(TwoFloats a, float k) {
    return {a.x * k, a.y * k};
}
inline float length(TwoFloats a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

/// The unit vector along a; (0, 0) when a has no length.
inline TwoFloats unit(TwoFloats a) {
    const float len = length(a);
    if (len == 0.0f) return {0.0f, 0.0f};
    return {a.x / len, a.y / len};
}

/// a × (1 − t) + b × t per component.
inline ThreeFloats mix(const ThreeFloats& a, const ThreeFloats& b, float t) {
    return {a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t, a.z * (1.0f - t) + b.z * t};
}

inline ThreeFloats times(const ThreeFloats& a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}

} // namespace vec
