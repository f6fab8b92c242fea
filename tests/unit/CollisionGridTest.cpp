// The grid pass against the full pass it replaces: the same contacts in the same order in
// hand-made arenas full of entities that move, grow and appear during the pass.
// tests/compare/ holds the same comparison over whole matches.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/TestCreature.h"

namespace {

using ContactLog = std::vector<std::pair<int, int>>;

/// A creature that logs its contacts and, by its kind, moves itself, moves the other one from
/// outside, moves a third one from outside, grows, or adds a new creature when it meets another.
class Mover : public TestCreature {
public:
    enum Kind { Still, Jumper, Pusher, Grower, Spawner, Placer, kKinds };
    Mover(TwoFloats position, float r, Kind what, int number, ContactLog& contacts)
        : TestCreature(L"Mover", position, r), kind(what), id(number), log(contacts) {}

    bool canCollideWith(EntityKind other) const override {
        return other == Collidable::kind || other == EntityKind::Wall;
    }
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override {
        const auto* mover = dynamic_cast<const Mover*>(other.get());
        log.emplace_back(id, mover ? mover->id : -1);
        if (!mover) return false;
        switch (kind) {
        case Jumper:
            x += 23.0f;
            y = std::fmod(y * 1.7f, 600.0f) + 70.0f;
            break;
        case Pusher: other->setPosition({std::fmod(other->x * 3.1f, 1200.0f) + 40.0f, other->y}); break;
        case Placer:
            if (const auto third = bystander.lock()) {
                third->setPosition(
                    {std::fmod(third->x * 1.9f + 50.0f, 1200.0f) + 40.0f, std::fmod(third->y + 97.0f, 600.0f) + 60.0f});
            }
            break;
        case Grower: radius = std::min(radius * 1.5f, 90.0f); break;
        case Spawner:
            if (spawned < 2) {
                ++spawned;
                world.addNPC(
                    std::make_shared<Mover>(TwoFloats{x + 3.0f, y}, 6.0f, Jumper, 10000 + id * 2 + spawned, log));
            }
            break;
        case Still:
        case kKinds: break;
        }
        return id % 5 == 0;
    }
    Kind kind;
    int id;
    int spawned = 0;
    /// What a placer moves: a mover made some time before it, not the one it meets.
    std::weak_ptr<Collidable> bystander;
    ContactLog& log;
};

/// One update of an arena of `count` movers (a cloud in a corner and a spread, some
/// poking past the border) with either pass; the contacts in the order they happened.
ContactLog contactsOfOneUpdate(int count, bool fullPass, unsigned long* misses = nullptr) {
    ContactLog log;
    MatchFixture match(2, 3);
    GamePlayState& state = *match.state;
    state.world().fullCollisionPass = fullPass;
    state.world().checkCollisionGrid = !fullPass;
    uint32_t seed = 12345;
    auto next = [&seed](float range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
    };
    for (int i = 0; i < count; ++i) {
        const bool cloud = i % 3 == 0;
        const TwoFloats at = cloud ? TwoFloats{20.0f + next(160.0f), 50.0f + next(120.0f)}
                                   : TwoFloats{next(1300.0f) - 10.0f, next(740.0f) - 10.0f};
        auto mover =
            std::make_shared<Mover>(at, 2.0f + next(20.0f), static_cast<Mover::Kind>(i % Mover::kKinds), i, log);
        if (i >= 7) mover->bystander = state.world().creatures[static_cast<size_t>(i - 7)];
        state.world().addNPC(mover);
    }
    state.update();
    if (misses) *misses = state.world().collisionGridMisses;
    return log;
}

} // namespace

TEST(CollisionGrid, MeetsThePairsOfTheFullPassInItsOrder) {
    // Below and above the fast-mode threshold; movers jump, push the other or a third, grow and spawn mid-pass.
    for (int count : {200, 700}) {
        unsigned long misses = 0;
        const ContactLog full = contactsOfOneUpdate(count, true);
        const ContactLog grid = contactsOfOneUpdate(count, false, &misses);
        ASSERT_GT(full.size(), 100u) << count;
        EXPECT_EQ(grid, full) << count << " movers";
        EXPECT_EQ(misses, 0u) << "entries moved without the grid noticing";
    }
}
