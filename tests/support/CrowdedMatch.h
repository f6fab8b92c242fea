#pragma once

#include <cstddef>
#include <cstdint>

#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/creatures/Bee.h"
#include "src/game/creatures/Zombie.h"
#include "tests/support/MatchRunner.h"

/// A scripted match with every effect switched on by name, as the console and
/// `match_runner --all-effects` do it. With four players, seed 110 and a script of 400 updates (the crowded
/// match: `match_runner --seed 110 --all-effects --updates 400`) the zombie shots, spawners and bee mines
/// fill the arena with 2,662 creatures by update 285, 3,633 by 305 and 4,226 by 330, piled up where the
/// tanks are; its last tank but one goes at update 331.
class AllEffectsMatch {
public:
    static constexpr int32_t kCrowdedSeed = 110;
    /// The crowded match's script is made for this many updates (the script depends on its length).
    static constexpr int kCrowdedScript = 400;

    AllEffectsMatch(int32_t seed, int players, int updates) : runner(seed, players) {
        for (const auto& entry : runner.state().getGlobalDataPtr()->modifierRegistry.creators) {
            runner.state().applyModifierByName(entry.first);
        }
        runner.setScript(MatchRunner::generateScript(static_cast<uint32_t>(seed), players, updates));
    }

    /// Adds bees and zombies until the arena holds `count` creatures, each beside one already there (in list
    /// order, round and round) and of its colour, so the new ones pile up where the crowd already is.
    void crowdTo(size_t count) {
        MatchWorld& state = runner.state().world();
        const size_t existing = state.creatures.size();
        for (size_t i = 0; state.creatures.size() < count && i < 100 * count; ++i) {
            const NPC& model = *state.creatures[i % existing];
            const auto step = static_cast<float>(i % 11) - 5.0f;
            if (const auto* bee = dynamic_cast<const Bee*>(&model)) {
                state.addBee(bee->home, bee->colour);
            } else if (const auto* zombie = dynamic_cast<const Zombie*>(&model)) {
                state.addZombie({zombie->x + step, zombie->y - step}, zombie->colour);
            }
        }
    }

    MatchRunner runner;
};
