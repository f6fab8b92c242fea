/*
 * Counts down to each zombie release; on reaching zero it places a new zombie of its own colour a
 * fixed distance away, announces it and draws a fresh random delay. Bullets and shockwaves lower
 * its health, and it draws itself as a turret base.
 */
#include "src/game/creatures/ZombieSpawner.h"

#include <cmath>

#include "src/game/EntityKind.h"
#include "src/game/MatchWorld.h"
#include "src/game/creatures/Turret.h"
#include "src/game/creatures/Zombie.h"

using namespace creatures;

namespace {
// The cast truncates towards zero, so for a draw u between 0 and 1 the delay is the base plus the
// whole part of u × spread: u = 0.5 with a spread of 60 gives -30 and a delay of base + 30.
int firstSpawnDelay(RandomStream& random) {
    return kSpawnerFirstBase - static_cast<int>(-random.unit() * kSpawnerFirstSpread);
}
} // namespace

ZombieSpawner::ZombieSpawner(TwoFloats position, const ThreeFloats& spawnerColour, RandomStream& random)
    : NPC(EntityKind::ZombieSpawner, position), colour(spawnerColour), spawnTimer(firstSpawnDelay(random)) {}

bool ZombieSpawner::canCollideWith(EntityKind otherKind) const {
    return otherKind == EntityKind::Bullet || otherKind == EntityKind::Shockwave;
}

bool ZombieSpawner::collide(std::shared_ptr<Collidable>& other, MatchWorld&) {
    if (other->kind == EntityKind::Bullet) {
        health -= kBulletHitDamage;
    } else if (other->kind == EntityKind::Shockwave) {
        health -= kShockwaveDamagePerUpdate;
    }
    return true;
}

void ZombieSpawner::update(MatchWorld& world) {
    spawnTimer -= 1;
    // The timer is reset only after a spawn, so it never stays at or below 0 for a second update.
    if (spawnTimer > 0) return;
    // The angle is a draw between 0 and 1 radian, so zombies come out on one side of the spawner.
    const float u = world.randomUnit();
    // The zombie stands kSpawnerDistance from the centre along (sin u, cos u) and draws its
    // starting direction from the world's random stream.
    world.addNPC(
        std::make_shared<Zombie>(TwoFloats{x + std::sin(u) * kSpawnerDistance, y + std::cos(u) * kSpawnerDistance},
                                 colour, world.randomStream()));
    world.announce(GameEvent::ZombieAppeared, getPosition());
    spawnTimer = world.randomInt(kSpawnerSpread) + kSpawnerBase;
}

void ZombieSpawner::addSprites(SpriteList& sprites) const {
    Turret::addBase(sprites, getPosition(), colour);
}
