#include "src/effects/Snowfall.h"
#include "src/game/MatchWorld.h"
#include "src/game/creatures/Bee.h"
#include "src/game/creatures/Turret.h"
#include "src/game/creatures/Zombie.h"

// The world's creation operations for creatures; each goes through addNPC, which puts the
// creature in the creature list and the collision list.

std::shared_ptr<Bee> MatchWorld::addBee(TwoFloats home, const ThreeFloats& colour) {
    auto bee = std::make_shared<Bee>(home, colour, random);
    addNPC(bee);
    announce(GameEvent::BeeAppeared, home);
    return bee;
}

std::shared_ptr<Zombie> MatchWorld::addZombie(TwoFloats position, const ThreeFloats& colour) {
    auto zombie = std::make_shared<Zombie>(position, colour, random);
    addNPC(zombie);
    announce(GameEvent::ZombieAppeared, position);
    return zombie;
}

std::shared_ptr<Turret> MatchWorld::addTurret(TwoFloats position, const ThreeFloats& colour) {
    auto turret = std::make_shared<Turret>(position, colour, Snowfall::currentMonth() == 12, random);
    addNPC(turret);
    return turret;
}
