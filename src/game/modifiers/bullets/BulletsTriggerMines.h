#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Bullets trigger mines!" Bullets set off mines.
class BulletsTriggerMines : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
