// Computer players kept beside a world snapshot: four of them play a match on the world itself, as rollback
// plays it; at update N the world is saved and the players copied, M updates are played, then the world is
// restored and the copies assigned back, and the same M updates must come out alike: the world hash and every
// player's decision (held controls, target, dodging, pressing on) after every update.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "src/ai/ComputerPlayer.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/modifiers/ModifierRegistry.h"
#include "src/replay/WorldHash.h"
#include "tests/support/MatchFixture.h"

namespace {

/// Four computer players driving a world directly: decisions become presses and releases, as a seat's would.
struct ComputerTable {
    std::vector<ComputerPlayer> players;
    std::array<HeldControls, 4> held{};

    explicit ComputerTable(int32_t seed) {
        const ComputerLevel levels[] = {ComputerLevel::Hard, ComputerLevel::Normal, ComputerLevel::Easy,
                                        ComputerLevel::Hard};
        for (int i = 0; i < 4; ++i) players.emplace_back(i, levels[i], seed * 31 + i);
    }

    /// One update; returns what the players decided and how they stood afterwards, as one line.
    std::string step(MatchWorld& world) {
        std::vector<TankInput> inputs;
        std::string decisions;
        for (size_t i = 0; i < players.size(); ++i) {
            const HeldControls wanted = players[i].decide(world);
            for (int c = 0; c < kControlCount; ++c) {
                const auto k = static_cast<size_t>(c);
                decisions += wanted.down[k] ? '1' : '0';
                if (wanted.down[k] == held[i].down[k]) continue;
                TankInput input;
                input.kind = wanted.down[k] ? TankInput::Kind::Press : TankInput::Kind::Release;
                input.tank = static_cast<int>(i);
                input.control = controlName(c);
                inputs.push_back(input);
            }
            held[i] = wanted;
            decisions += std::to_string(players[i].getTarget()) + (players[i].isDodging() ? "d" : "-") +
                         (players[i].isPressing() ? "p " : "- ");
        }
        world.update(inputs);
        return decisions;
    }
};

struct Played {
    std::vector<uint64_t> hashes;
    std::vector<std::string> decisions;
    int dodges = 0;
};

Played play(ComputerTable& table, MatchWorld& world, int updates) {
    Played played;
    for (int u = 0; u < updates; ++u) {
        played.decisions.push_back(table.step(world));
        played.hashes.push_back(worldHash(world));
        for (const auto& player : table.players) played.dodges += player.isDodging() ? 1 : 0;
    }
    return played;
}

/// The first update (from 1) at which the second run differs from the first, or 0.
int firstDifference(const Played& first, const Played& again) {
    for (size_t u = 0; u < first.hashes.size(); ++u) {
        if (again.hashes[u] != first.hashes[u] || again.decisions[u] != first.decisions[u])
            return static_cast<int>(u) + 1;
    }
    return 0;
}

} // namespace

TEST(ComputerSnapshot, PlayersCopiedBesideTheWorldDecideAlikeAfterARestore) {
    // Every effect on (turn-based play, whose waiting turns the players start, among them); every effect but
    // turn-based play, where shots fly all the time and the players judge and dodge them; and plain play.
    const struct {
        const char* name;
        bool effects;
        bool turnBased;
    } cases[] = {
        {"every effect", true, true},
        {"every effect but turn-based play", true, false},
        {"no effect", false, false},
    };
    int dodges = 0;
    for (const auto& c : cases) {
        for (const int32_t seed : {3, 8}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            MatchFixture match(4, seed, L"OriginalGenerator");
            if (c.effects) {
                for (const auto& [name, creator] : match.data->modifierRegistry.creators) {
                    if (c.turnBased || name != L"Turn-based mode!") match.state->applyModifierByName(name);
                }
            }
            MatchWorld& world = match.state->world();
            ComputerTable table(seed);
            play(table, world, 400);

            MatchSnapshot snapshot;
            world.save(snapshot);
            const ComputerTable saved = table;
            const Played first = play(table, world, 400);
            dodges += first.dodges;
            // Twice: a restore leaves the snapshot and the copies as they were.
            for (int pass = 1; pass <= 2; ++pass) {
                world.restore(snapshot);
                table = saved;
                const Played again = play(table, world, 400);
                EXPECT_EQ(firstDifference(first, again), 0) << "restored run " << pass;
            }
        }
    }
    // The shots the players judged and dodged are part of what was restored.
    EXPECT_GT(dodges, 0);
}
