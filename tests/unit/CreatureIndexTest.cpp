// The creature grid against walking the creature list: the same nearest creature for every
// question, with crowds piled on one spot, creatures off the arena or with no finite place,
// ties, and creatures that move or join the list during the round.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "src/game/creatures/CreatureIndex.h"
#include "tests/support/TestCreature.h"

namespace {

struct Crowd {
    std::vector<std::shared_ptr<NPC>> list;
    uint32_t seed = 777;

    float next(float range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
    }
    void add(TwoFloats at) {
        auto creature = std::make_shared<TestCreature>(L"Probe", at, 6.0f);
        // Two colours: the question below skips one of them.
        creature->colour = list.size() % 3 == 0 ? ThreeFloats{1, 0, 0} : ThreeFloats{0, 0, 1};
        list.push_back(creature);
    }
    /// A pile at one spot (some exactly on top of each other), a spread, and a few strays.
    void fill(int count) {
        for (int i = 0; i < count; ++i) {
            if (i % 4 == 0) {
                add({300.0f + std::floor(next(6.0f)), 200.0f + std::floor(next(6.0f))});
            } else if (i % 37 == 0) {
                const float odd[] = {-500.0f, 2000.0f, std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity(), 1e30f};
                add({odd[i % 5], next(720.0f)});
            } else {
                add({next(1280.0f), next(720.0f)});
            }
        }
    }
};

/// The answer of walking the list: nearest accepted below the limit, the earliest on a tie.
int walk(const Crowd& crowd, TwoFloats here, float limit) {
    int found = -1;
    float best = limit;
    for (size_t i = 0; i < crowd.list.size(); ++i) {
        const NPC& c = *crowd.list[i];
        if (c.getColour().x == 1.0f) continue;
        const float dx = c.x - here.x;
        const float dy = c.y - here.y;
        const float d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            found = static_cast<int>(i);
        }
    }
    return found;
}

} // namespace

TEST(CreatureIndex, FindsWhatWalkingTheListFinds) {
    Crowd crowd;
    crowd.fill(600);
    CreatureIndex index;
    auto accept = [](const NPC& c) { return c.getColour().x != 1.0f; };
    index.beginRound(crowd.list, 1280.0f, 720.0f);
    for (int step = 0; step < 400; ++step) {
        // Questions from inside the pile, beside it, anywhere, from off the arena, with several limits.
        const TwoFloats points[] = {{302.0f, 202.0f},
                                    {380.0f, 260.0f},
                                    {crowd.next(1280.0f), crowd.next(720.0f)},
                                    {-40.0f, 100.0f},
                                    {1279.9f, 719.9f}};
        const float limits[] = {384.0f * 384.0f, 1000000.0f, 25.0f, 0.0f, std::numeric_limits<float>::infinity()};
        const TwoFloats here = points[step % 5];
        const float limit = limits[(step / 5) % 5];
        ASSERT_EQ(index.nearest(crowd.list, here, limit, accept), walk(crowd, here, limit))
            << "step " << step << " at " << here.x << ", " << here.y << " limit " << limit;
        // Between questions one creature moves itself (into the pile now and then) and another joins.
        const size_t mover = static_cast<size_t>(crowd.next(static_cast<float>(crowd.list.size())));
        NPC& moved = *crowd.list[mover];
        if (step % 3 == 0) {
            moved.x = 300.0f + std::floor(crowd.next(4.0f));
            moved.y = 200.0f;
        } else {
            moved.x += crowd.next(130.0f) - 65.0f;
            moved.y += crowd.next(130.0f) - 65.0f;
        }
        index.moved(mover);
        if (step % 7 == 0) crowd.add({crowd.next(1280.0f), crowd.next(720.0f)});
    }
    index.endRound();
    // Outside a round it walks the list, with the same answer.
    EXPECT_EQ(index.nearest(crowd.list, {302.0f, 202.0f}, 1000000.0f, accept),
              walk(crowd, {302.0f, 202.0f}, 1000000.0f));
}

TEST(CreatureIndex, KeepsTheEarlierOfTwoAtTheSameDistance) {
    // One on each side of the point, 100 pixels away, in different cells.
    Crowd crowd;
    crowd.add({0, 0}); // the red one, skipped
    crowd.add({500.0f, 300.0f});
    crowd.add({300.0f, 300.0f});
    CreatureIndex index;
    index.beginRound(crowd.list, 1280.0f, 720.0f);
    EXPECT_EQ(index.nearest(crowd.list, {400.0f, 300.0f}, 1e6f, [](const NPC& c) { return c.getColour().x != 1.0f; }),
              1);
    index.endRound();
}
