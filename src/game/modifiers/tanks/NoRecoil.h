#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "No recoil!" Firing and hits no longer push tanks around.
class NoRecoil : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld& world) override;
};
