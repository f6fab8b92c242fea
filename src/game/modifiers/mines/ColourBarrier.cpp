#include "src/game/modifiers/mines/ColourBarrier.h"

#include <cmath>

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Puddle.h"
#include "src/game/Tank.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
bool sameColour(const ThreeFloats& a, const ThreeFloats& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

/// Where an entity of that radius just touches the field's edge from outside, along the line
/// between the centres; a centre on the field's centre stays put.
TwoFloats outsideEdge(const Puddle& field, TwoFloats entity, float entityRadius) {
    const float dx = field.x - entity.x;
    const float dy = field.y - entity.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) return entity;
    const float overlap = entityRadius + field.getRadius() - length;
    return {entity.x - dx / length * overlap, entity.y - dy / length * overlap};
}
} // namespace

void ColourBarrier::onTank(Puddle& field, Tank& tank, MatchWorld&) {
    if (sameColour(tank.getColour(), barrierColour)) return;
    tank.setPosition(outsideEdge(field, tank.getPosition(), tank.getRadius()), false);
}

void ColourBarrier::onBullet(Puddle&, Bullet& bullet, MatchWorld&) {
    if (!sameColour(bullet.getColour(), barrierColour)) bullet.spendSilently();
}

void ColourBarrier::onZombie(Puddle& field, NPC& zombie, MatchWorld&) {
    if (sameColour(zombie.getColour(), barrierColour)) return;
    zombie.setPosition(outsideEdge(field, zombie.getPosition(), zombie.getRadius()));
}

namespace {
// One creator for the whole run; match worlds keep plain pointers to it.
PuddleCollisionCreator<ColourBarrier> creator;
} // namespace

void ColourBarrierCreator::apply(MatchWorld& world) {
    world.fieldCreators.push_back(&creator);
}
