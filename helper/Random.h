#pragma once

#include <cstdint>

// One process-wide counter feeds every draw outside a match (and the cosmetics within one); a
// match's world keeps a counter of its own, drawn through the same function, so nothing drawn
// on screen can change the match.

/// A float in (0, 1].
float randomUnit();
/// An int in 0..n-1.
int randomInt(int n);
/// Sets the shared counter (seeded from the clock on first use otherwise).
void setRandomCounter(int32_t value);
/// The shared counter as it stands.
int32_t getRandomCounter();

/// A counter of its own, drawn through the shared function: copying it copies the stream's place.
struct RandomStream {
    /// A float in (0, 1], advancing this stream's counter.
    float unit();
    /// An int in 0..n-1.
    int below(int n);

    int32_t counter = 0;
};

/// A seed from the operating system's entropy source mixed with the clock, for streams that
/// must differ from run to run even when started within the same second.
int32_t freshRandomSeed();
