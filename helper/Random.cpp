/*
 * Draws pseudo-random numbers by hashing a 32-bit counter that is incremented before each draw, so
 * a stream's values depend only on its counter. The free functions share one file-scope stream.
 * That stream is seeded from the wall clock in whole seconds on its first use, unless
 * setRandomCounter has already set it. freshRandomSeed is separate: it mixes the system's random
 * device with the high-resolution clock.
 */
#include "helper/Random.h"

#include <chrono>
#include <ctime>
#include <random>

namespace {
bool seeded = false;
RandomStream shared;

void seedIfNeeded() {
    if (!seeded) {
        shared.counter = static_cast<int32_t>(std::time(nullptr));
        seeded = true;
    }
}
} // namespace

// Example of the last step: h = 0 gives r = 1 and a result of 1.0, while h near 2^31 gives r near
// -1 and a result near 0.
float RandomStream::unit() {
    // Wrap-around arithmetic in unsigned so the overflow is defined.
    uint32_t k = static_cast<uint32_t>(counter) + 1u;
    counter = static_cast<int32_t>(k);
    k = k ^ (k << 13);
    uint32_t h = (k * (k * k * 15731u + 789221u) - 771171059u) & 0x7FFFFFFFu;
    float r = 1.0f - static_cast<float>(static_cast<int32_t>(h)) / 1073741824.0f;
    return (r + 1.0f) * 0.5f;
}

int RandomStream::below(int n) {
    return static_cast<int>(unit() * (static_cast<float>(n) - 0.0001f));
}

float randomUnit() {
    seedIfNeeded();
    return shared.unit();
}

int randomInt(int n) {
    seedIfNeeded();
    return shared.below(n);
}

// Marking the stream seeded keeps a later first draw from overwriting this value with the clock.
void setRandomCounter(int32_t value) {
    shared.counter = value;
    seeded = true;
}

int32_t getRandomCounter() {
    // Seeding first means the value returned is the one the next draw continues from.
    seedIfNeeded();
    return shared.counter;
}

int32_t freshRandomSeed() {
    std::random_device device;
    const auto ticks = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    uint64_t mixed = (static_cast<uint64_t>(device()) << 32) ^ device() ^ ticks;
    // A final avalanche (splitmix64) so every bit of the clock reaches the 32 bits kept.
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
    mixed ^= mixed >> 31;
    return static_cast<int32_t>(static_cast<uint32_t>(mixed));
}
