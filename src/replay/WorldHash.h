#pragma once

#include <cstdint>

class MatchWorld;

/// FNV-1a over the tanks, bullets, mines, shockwaves, creatures, pickups, turn-based play, result, update number and
/// the world's random counter: two matches with equal hashes at every step behaved alike.
uint64_t worldHash(const MatchWorld& world);
