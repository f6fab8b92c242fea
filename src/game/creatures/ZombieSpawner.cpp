#include "src/game/creatures/ZombieSpawner.h"

#include <cmath>

#include "src/game/EntityKind.h"
#include "src/game/GamePlayState.h"
#include "src/game/creatures/Turret.h"
#include "src/game/creatures/Zombie.h"
#include "helper/Random.h"

using namespace creatures;

namespace {
int firstSpawnDelay() {
    return kSpawnerFirstBase - static_cast<int>(-randomUnit() * kSpawnerFirstSpread);
}
} // namespace

ZombieSpawner::ZombieSpawner(TwoFloats position, const ThreeFloats& spawnerColour)
    : NPC(EntityKind::ZombieSpawner, position), colour(spawnerColour), spawnTimer(firstSpawnDelay()) {}

bool ZombieSpawner::canCollideWith(EntityKind otherKind) const {
    return otherKind == EntityKind::Bullet || otherKind == EntityKind::Shockwave;
}

bool ZombieSpawner::collide(std::shared_ptr<Collidable>& other, GamePlayState&) {
    if (other->kind == EntityKind::Bullet) {
        health -= kBulletHitDamage;
    } else if (other->kind == EntityKind::Shockwave) {
        health -= kShockwaveDamagePerUpdate;
    }
    return true;
}

void ZombieSpawner::update(GamePlayState& state) {
    spawnTimer -= 1;
    if (spawnTimer > 0) return;
    // The angle is a draw between 0 and 1 radian, so zombies come out on one side of the spawner.
    const float u = randomUnit();
    state.addNPC(std::make_shared<Zombie>(
        TwoFloats{x + std::sin(u) * kSpawnerDistance, y + std::cos(u) * kSpawnerDistance}, colour));
    state.announce(GameEvent::ZombieAppeared, getPosition());
    spawnTimer = randomInt(kSpawnerSpread) + kSpawnerBase;
}

void ZombieSpawner::draw(Drawer& drawer, float) {
    Turret::drawBase(drawer, getPosition(), colour);
}
