#pragma once

#include <cstdint>

// One process-wide counter feeds every draw, so a match can be replayed by
// setting it before the first update.

/// A float in (0, 1].
float randomUnit();
/// An int in 0..n-1.
int randomInt(int n);
/// Sets the shared counter (seeded from the clock on first use otherwise).
void setRandomCounter(int32_t value);
/// The shared counter as it stands.
int32_t getRandomCounter();
