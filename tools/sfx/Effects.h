#pragma once

#include <vector>

#include "src/sfx/EffectNames.h"

// The sound effects' synthesis: short, dry, in A minor where they have pitch.
namespace sfx {

constexpr int kSampleRate = 44100;

/// One effect as mono samples in [-1, 1], already levelled.
std::vector<float> renderEffect(Effect effect);

} // namespace sfx
