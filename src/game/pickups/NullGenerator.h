/*
 * A generator whose initial and replacement spawns do nothing; it keeps the default do-nothing MAD
 * button reaction.
 */
#pragma once

#include "src/game/pickups/PickupGenerator.h"

/// Places no pickups at all.
class NullGenerator : public PickupGenerator {
public:
    void spawnInitial(MatchWorld&, int) override {}
    void spawnReplacement(MatchWorld&) override {}
    std::shared_ptr<PickupGenerator> clone() const override { return std::make_shared<NullGenerator>(*this); }
};
