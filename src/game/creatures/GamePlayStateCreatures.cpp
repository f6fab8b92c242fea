#include "src/effects/Snowfall.h"
#include "src/game/GamePlayState.h"
#include "src/game/creatures/Bee.h"
#include "src/game/creatures/Turret.h"
#include "src/game/creatures/Zombie.h"

// The play state's creation operations for creatures; each goes through addNPC, which puts the
// creature in the creature list and the collision list.

std::shared_ptr<Bee> GamePlayState::addBee(TwoFloats home, const ThreeFloats& colour) {
    auto bee = std::make_shared<Bee>(home, colour);
    addNPC(bee);
    announce(GameEvent::BeeAppeared, home);
    return bee;
}

std::shared_ptr<Zombie> GamePlayState::addZombie(TwoFloats position, const ThreeFloats& colour) {
    auto zombie = std::make_shared<Zombie>(position, colour);
    addNPC(zombie);
    announce(GameEvent::ZombieAppeared, position);
    return zombie;
}

std::shared_ptr<Turret> GamePlayState::addTurret(TwoFloats position, const ThreeFloats& colour) {
    auto turret = std::make_shared<Turret>(position, colour, Snowfall::currentMonth() == 12);
    addNPC(turret);
    return turret;
}
