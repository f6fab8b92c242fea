#include "src/game/modifiers/bullets/BulletZombieDeathCreator.h"

#include "src/game/modifiers/bullets/BulletZombieDeath.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of BulletZombieDeath modifiers; the bullet factory keeps a plain pointer to it.
BulletDeathCreator<BulletZombieDeath> bulletZombieDeaths;
} // namespace

void BulletZombieDeathCreator::apply(GamePlayState& state) {
    state.bulletFactory.addDeathCreator(&bulletZombieDeaths);
}
