#pragma once

#include <cstdint>

class GamePlayState;

/// FNV-1a over the tanks, bullets, mines, shockwaves, arena colours, sparks, HUD lines, result and the random
/// counter: two matches with equal hashes at every step behaved alike.
uint64_t worldHash(const GamePlayState& state);
