#include "helper/Random.h"

#include <ctime>

namespace {
bool seeded = false;
int32_t counter = 0;

void seedIfNeeded() {
    if (!seeded) {
        counter = static_cast<int32_t>(std::time(nullptr));
        seeded = true;
    }
}
} // namespace

float randomUnit() {
    seedIfNeeded();
    // Wrap-around arithmetic in unsigned so the overflow is defined.
    uint32_t k = static_cast<uint32_t>(counter) + 1u;
    counter = static_cast<int32_t>(k);
    k = k ^ (k << 13);
    uint32_t h = (k * (k * k * 15731u + 789221u) - 771171059u) & 0x7FFFFFFFu;
    float r = 1.0f - static_cast<float>(static_cast<int32_t>(h)) / 1073741824.0f;
    return (r + 1.0f) * 0.5f;
}

int randomInt(int n) {
    return static_cast<int>(randomUnit() * (static_cast<float>(n) - 0.0001f));
}

void setRandomCounter(int32_t value) {
    counter = value;
    seeded = true;
}

int32_t getRandomCounter() {
    seedIfNeeded();
    return counter;
}
