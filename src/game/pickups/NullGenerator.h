#pragma once

#include "src/game/pickups/PickupGenerator.h"

/// Places no pickups at all.
class NullGenerator : public PickupGenerator {
public:
    void spawnInitial(GamePlayState&, int) override {}
    void spawnReplacement(GamePlayState&) override {}
};
