// A restore reuses the entities already in the world where it can: these are the cases where it must not.
#include <gtest/gtest.h>

#include <algorithm>

#include "src/game/Bullet.h"
#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/Puddle.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Wall.h"
#include "src/game/creatures/Bee.h"
#include "src/game/creatures/Turret.h"
#include "src/game/creatures/Zombie.h"
#include "src/game/pickups/Pickup.h"
#include "src/replay/WorldHash.h"
#include "tests/support/MatchFixture.h"

TEST(Snapshot, RestoresOverEntitiesOfOtherClassesAndLeavesHeldOnesAlone) {
    MatchFixture match(2);
    MatchWorld& world = match.state->world();
    const ThreeFloats yellow{1.0f, 0.9f, 0.2f};
    // A bee chasing tank 2, and a zombie.
    match.tank(1).setPosition({640.0f, 400.0f}, true);
    world.addBee({600.0f, 400.0f}, yellow);
    world.addZombie({200.0f, 600.0f}, yellow);
    match.updates(2);
    const auto* savedBee = dynamic_cast<const Bee*>(world.creatures[0].get());
    ASSERT_NE(savedBee, nullptr);
    ASSERT_EQ(savedBee->target.lock().get(), world.tanks[1].get());
    const TwoFloats beeAt = savedBee->getPosition();
    MatchSnapshot snapshot;
    world.save(snapshot);
    const uint64_t savedHash = worldHash(world);

    // The bee leaves, so the zombie takes its place in the list; a second zombie, held from outside, comes
    // where the first was, and a turret after it.
    world.creatures.erase(world.creatures.begin());
    world.addZombie({300.0f, 600.0f}, yellow);
    world.addTurret({900.0f, 300.0f}, yellow);
    const std::shared_ptr<NPC> held = world.creatures[1];
    match.updates(3);
    held->setPosition({10.0f, 10.0f});
    world.restore(snapshot);

    EXPECT_EQ(worldHash(world), savedHash);
    ASSERT_EQ(world.creatures.size(), 2u);
    const auto* bee = dynamic_cast<const Bee*>(world.creatures[0].get());
    ASSERT_NE(bee, nullptr);
    EXPECT_EQ(bee->getPosition().x, beeAt.x);
    EXPECT_EQ(bee->target.lock().get(), world.tanks[1].get()) << "the target is the world's tank, not a saved one";
    EXPECT_NE(dynamic_cast<const Zombie*>(world.creatures[1].get()), nullptr);
    EXPECT_NE(world.creatures[1].get(), held.get());
    EXPECT_EQ(held->getPosition().x, 10.0f) << "an entity held outside the lists is not written over";

    // Every entry of the collision list is one of the world's own entities.
    size_t listed = 0;
    for (const CollidableEntry& entry : world.collidables) {
        const Collidable* entity = entry.get();
        ASSERT_NE(entity, nullptr);
        const auto in = [entity](const auto& list) {
            return std::any_of(list.begin(), list.end(), [entity](const auto& e) { return e.get() == entity; });
        };
        if (in(world.tanks) || in(world.walls) || in(world.creatures) || in(world.bullets) || in(world.mines) ||
            in(world.shockwaves) || in(world.pickups) || in(world.puddles))
            ++listed;
    }
    EXPECT_EQ(listed, world.collidables.size());
}
