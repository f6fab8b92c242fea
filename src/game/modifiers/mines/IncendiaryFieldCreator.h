#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Incendiary field mines!" Exploding mines leave a field that bursts bullets into eight.
class IncendiaryFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
