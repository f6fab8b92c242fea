#include "CardinalDispenserCreator.h"

#include <memory>

#include "game/GamePlayState.h"
#include "game/PrimaryDispensers.h"
#include "game/Tank.h"

void CardinalDispenserCreator::apply(GamePlayState& state) {
    for (const auto& tank : state.tanks) {
        if (!tank->isDead()) tank->addDispenser(std::make_shared<CardinalDispenser>());
    }
}
