#include "BulletZombieDeathCreator.h"

#include "BulletZombieDeath.h"
#include "game/GamePlayState.h"

namespace {
/// The one maker of BulletZombieDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletZombieDeath> bulletZombieDeaths;
}  // namespace

void BulletZombieDeathCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDeathCreator(&bulletZombieDeaths);
}
