#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Wall mines!" Exploding mines leave a wall.
class WallMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
