#pragma once

#include <cstdint>

/// The main loop's fixed-step timing: 60 updates per second of simulated time,
/// frame times smoothed over about 32 frames, at most one or two updates per frame.
/// When frames take longer than 1/48 s the game slows down instead of catching up.
class FrameClock {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kMaxAccumulated = 1.0f / 48.0f;

    /// Starts a frame at `now` milliseconds: measures, smooths and accumulates.
    void beginFrame(uint32_t now);
    /// Takes one fixed step from the accumulator if a whole one is there.
    bool takeStep();
    /// How far the display is between the last update and the next, 0..1.
    float interpolation() const { return frameAccumulator / kStep; }
    /// Forgets the smoothed history (after a state switch).
    void resetSmoothing() { smoothedFrameTime = kStep; }

    float getSmoothedFrameTime() const { return smoothedFrameTime; }
    float getAccumulator() const { return frameAccumulator; }

private:
    uint32_t lastTicks = 0;
    float frameAccumulator = 0.0f;
    float smoothedFrameTime = kStep;
};
