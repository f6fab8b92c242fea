#include "src/game/modifiers/bullets/CardinalDispenserCreator.h"

#include <memory>

#include "src/game/GamePlayState.h"
#include "src/game/PrimaryDispensers.h"
#include "src/game/Tank.h"

void CardinalDispenserCreator::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) {
        if (!tank->isDead()) tank->addDispenser(std::make_shared<CardinalDispenser>());
    }
}
