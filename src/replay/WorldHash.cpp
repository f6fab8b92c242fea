/*
 * Folds a match world's state into one 64-bit value, so two runs can be compared update by update.
 * A small hasher feeds the raw bytes of each field through FNV-1a, and worldHash visits the world
 * in a fixed order. That order is part of the hash: reordering or adding fields changes every
 * value.
 */
#include "src/replay/WorldHash.h"

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/pickups/Pickup.h"

namespace {
class Fnv {
public:
    // Each byte is XORed in and then multiplied by the prime, in that order (FNV-1a). The state
    // carries across calls, so every field continues one running hash.
    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    // The float's bit pattern is hashed, not its value, so 0.0 and -0.0 differ and equal hashes
    // need bit-identical arithmetic.
    void f(float v) { bytes(&v, sizeof v); }
    // Bools and ints are widened to 8 bytes, so each field adds a fixed width.
    void i(int64_t v) { bytes(&v, sizeof v); }
    void two(const TwoFloats& v) { f(v.x), f(v.y); }
    void three(const ThreeFloats& v) { f(v.x), f(v.y), f(v.z); }
    void text(const std::wstring& s) { bytes(s.data(), s.size() * sizeof(wchar_t)); }
    uint64_t value = 1469598103934665603ull;
};
} // namespace

uint64_t worldHash(const MatchWorld& s) {
    Fnv h;
    for (const auto& tank : s.tanks) {
        h.f(tank->x), h.f(tank->y), h.f(tank->angle), h.f(tank->speed), h.f(tank->armour);
        h.two(tank->knockback), h.two(tank->push);
        h.f(tank->primaryTimer), h.f(tank->secondaryTimer), h.i(tank->dead);
    }
    // Each list's count goes in before its items, so items cannot shift from one list into the
    // next without changing the hash.
    h.i(static_cast<int64_t>(s.bullets.size()));
    for (const auto& bullet : s.bullets) h.f(bullet->x), h.f(bullet->y), h.i(bullet->spent);
    h.i(static_cast<int64_t>(s.mines.size()));
    for (const auto& mine : s.mines) h.f(mine->x), h.f(mine->y), h.i(mine->armingTimer);
    h.i(static_cast<int64_t>(s.shockwaves.size()));
    for (const auto& shockwave : s.shockwaves) h.two(shockwave->getPosition()), h.f(shockwave->growth);
    h.i(static_cast<int64_t>(s.creatures.size()));
    for (const auto& creature : s.creatures) h.f(creature->x), h.f(creature->y);
    h.i(static_cast<int64_t>(s.pickups.size()));
    for (const auto& pickup : s.pickups) h.f(pickup->x), h.f(pickup->y), h.text(pickup->name);
    // Puddles and collidables add only their counts.
    h.i(static_cast<int64_t>(s.puddles.size()));
    h.i(static_cast<int64_t>(s.collidables.size()));
    h.i(s.turnBased), h.i(s.turnTime), h.i(s.turnPause), h.i(s.currentTurn);
    h.text(s.getResultText());
    h.i(s.getUpdateCount());
    h.i(s.getRandomCounter());
    return h.value;
}
