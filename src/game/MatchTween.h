#pragma once

// Stand-in until the shared tweeners reach main: the same interface (target, start, end,
// progress, rate, delay; update, tweenTo, isFinished) for the one curve the match uses.
#include <cmath>

#include "helper/Types.h"

namespace match_tween {
inline float mix(float a, float b, float s) { return (1.0f - s) * a + s * b; }
inline TwoFloats mix(const TwoFloats& a, const TwoFloats& b, float s) { return {mix(a.x, b.x, s), mix(a.y, b.y, s)}; }
inline ThreeFloats mix(const ThreeFloats& a, const ThreeFloats& b, float s) {
    return {mix(a.x, b.x, s), mix(a.y, b.y, s), mix(a.z, b.z, s)};
}
}  // namespace match_tween

template <typename T>
class STweener {
public:
    STweener(T* value, float progressPerStep) : target(value), start(*value), end(*value), rate(progressPerStep) {}
    virtual ~STweener() = default;
    STweener(const STweener&) = delete;
    STweener& operator=(const STweener&) = delete;

    virtual void update(float step) {
        progress = progress + rate * step;
        if (progress > 1.0f) progress = 1.0f;
        if (!(progress >= 0.0f)) return;
        const float angle = 3.1415927f * progress;
        const float s = static_cast<float>(1.0 - (0.5 * std::cos(static_cast<double>(angle)) + 0.5));
        *target = match_tween::mix(start, end, s);
    }
    void tweenTo(const T& goal) {
        start = *target;
        end = goal;
        progress = -delay;
    }
    bool isFinished() const { return progress >= 1.0f; }

    T* target;
    T start;
    T end;
    float progress = 0.0f;
    float rate;
    float delay = 0.0f;
};
