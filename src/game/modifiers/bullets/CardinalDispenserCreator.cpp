/*
 * Gives each tank alive at the moment of the draw a new cardinal dispenser; tanks that are dead
 * then get none.
 */
#include "src/game/modifiers/bullets/CardinalDispenserCreator.h"

#include <memory>

#include "src/game/MatchWorld.h"
#include "src/game/PrimaryDispensers.h"
#include "src/game/Tank.h"

void CardinalDispenserCreator::apply(MatchWorld& world) {
    for (const auto& tank : world.tanks) {
        if (!tank->isDead()) tank->addDispenser(std::make_shared<CardinalDispenser>());
    }
}
