#pragma once

#include "src/game/modifiers/ModifierCreator.h"

/// "Null field mines!" Exploding mines leave a field that stops bullets.
class NullFieldCreator : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(GamePlayState& state) override;
};
