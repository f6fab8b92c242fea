/*
 * Converts millisecond ticks into fixed 1/60 s steps: call beginFrame once per frame, then call
 * takeStep until it returns false.
 */
#include "helper/FrameClock.h"

void FrameClock::beginFrame(uint32_t now) {
    // Unsigned subtraction keeps working when the tick counter wraps.
    float elapsed = static_cast<float>(static_cast<uint32_t>(now - lastTicks)) * 0.001f;
    lastTicks = now;
    // Each frame moves the average 1/32 of the way towards the measured time.
    smoothedFrameTime = smoothedFrameTime + (elapsed - smoothedFrameTime) * 0.03125f;
    frameAccumulator += smoothedFrameTime;
    if (frameAccumulator > kMaxAccumulated) frameAccumulator = kMaxAccumulated;
}

bool FrameClock::takeStep() {
    if (frameAccumulator < kStep) return false;
    frameAccumulator -= kStep;
    return true;
}
