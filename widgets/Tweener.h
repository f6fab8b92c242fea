#pragma once

#include <cmath>
#include <numbers>

#include "helper/Types.h"

// Tweeners move a value that lives in another object (a colour, a position) from
// `start` to `end` along an easing curve. The owner keeps the value as an ordinary
// member and embeds the tweener beside it; the tweener overwrites it on every update.
// All tweens in the game advance by a step of 1 per frame, so `rate` is progress per frame.

namespace tween {
/// (1 - s) * a + s * b per component, in single precision.
inline float mix(float a, float b, float s) {
    return (1.0f - s) * a + s * b;
}
inline TwoFloats mix(const TwoFloats& a, const TwoFloats& b, float s) {
    return {mix(a.x, b.x, s), mix(a.y, b.y, s)};
}
inline ThreeFloats mix(const ThreeFloats& a, const ThreeFloats& b, float s) {
    return {mix(a.x, b.x, s), mix(a.y, b.y, s), mix(a.z, b.z, s)};
}
} // namespace tween

/// Linear tween of the value at `target`.
template <typename T>
class Tweener {
public:
    /// Binds the target for life; start and end take its current value, so a fresh tween holds still.
    Tweener(T* value, float progressPerStep) : target(value), start(*value), end(*value), rate(progressPerStep) {}
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    /// Advances by rate × step and writes the eased value; writes nothing while waiting out the delay.
    virtual void update(float step) {
        advance(step, [](float p) { return p; });
    }

    /// Restarts from the current value towards goal, after waiting `delay` progress units.
    void tweenTo(const T& goal) {
        start = *target;
        end = goal;
        progress = -delay;
    }
    bool isFinished() const { return progress >= 1.0f; }

    T* target;
    T start;
    T end;
    float progress = 0.0f; ///< below 0 the tween is waiting; 1 means finished
    float rate;
    float delay = 0.0f; ///< waiting time, in progress units, applied by tweenTo

protected:
    template <typename Ease>
    void advance(float step, Ease ease) {
        progress = progress + rate * step;
        if (progress > 1.0f) progress = 1.0f;
        // The negated test also keeps a NaN progress from writing anything.
        if (!(progress >= 0.0f)) return;
        const float s = ease(progress);
        *target = tween::mix(start, end, s);
    }
};

/// Cosine S-curve: slow start, fast middle, slow finish.
template <typename T>
class STweener : public Tweener<T> {
public:
    using Tweener<T>::Tweener;
    void update(float step) override {
        this->advance(step, [](float p) {
            const float angle = std::numbers::pi_v<float> * p;
            // Mixed in double and rounded once, so the half-way point is exactly 0.5.
            return static_cast<float>(1.0 - (0.5 * std::cos(static_cast<double>(angle)) + 0.5));
        });
    }
};

/// Arc-cosine curve (the S-curve on its side): fast start, lingers around the middle, fast finish.
template <typename T>
class RotSTweener : public Tweener<T> {
public:
    using Tweener<T>::Tweener;
    void update(float step) override {
        this->advance(step, [](float p) {
            const float x = 2.0f * p - 1.0f;
            // The angle is rounded to single precision so that acos(-1) / pi is exactly 1 at the start.
            const float angle = static_cast<float>(std::acos(static_cast<double>(x)));
            return 1.0f - angle / std::numbers::pi_v<float>;
        });
    }
};

extern template class Tweener<float>;
extern template class Tweener<TwoFloats>;
extern template class Tweener<ThreeFloats>;
extern template class STweener<TwoFloats>;
extern template class STweener<ThreeFloats>;
extern template class RotSTweener<float>;
