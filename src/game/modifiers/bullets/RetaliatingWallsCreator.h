#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Retaliating walls!" Walls fire a bullet back at every bullet that hits them.
class RetaliatingWallsCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
