/*
 * Hands each living tank a new eight-way dispenser on every application; tanks that are dead at
 * that moment are passed over.
 */
#include "src/game/modifiers/bullets/EightWayDispenserCreator.h"

#include <memory>

#include "src/game/GamePlayState.h"
#include "src/game/PrimaryDispensers.h"
#include "src/game/Tank.h"

void EightWayDispenserCreator::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) {
        if (!tank->isDead()) tank->addDispenser(std::make_shared<EightWayDispenser>());
    }
}
