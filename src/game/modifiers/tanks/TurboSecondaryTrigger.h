#pragma once

#include "src/game/hooks/ModifierHooks.h"

/// After laying a mine the tank dashes forward for 30 updates.
class TurboSecondaryTrigger : public SecondaryModifier {
public:
    void onSecondary(Tank& tank, GamePlayState& state) override;
};
