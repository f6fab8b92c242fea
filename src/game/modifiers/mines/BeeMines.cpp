#include "src/game/modifiers/mines/BeeMines.h"

#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"

namespace {
// A bee mine releases 8 to 11 bees.
constexpr int kFewestBees = 8;
constexpr double kBeeSpread = 3.9999;
} // namespace

void BeeMinesTrigger::trigger(std::shared_ptr<Mine> mine, MatchWorld& world) {
    // The draw is in (0, 1], so the truncated product is 0..-3 and the swarm 8..11 strong.
    const double v = -static_cast<double>(world.randomUnit()) * kBeeSpread;
    const int count = kFewestBees - static_cast<int>(v);
    for (int i = 0; i < count; ++i) world.addBee(mine->getPosition(), mine->getColour());
}

void BeeMines::apply(MatchWorld& world) {
    world.mineTriggers.push_back(std::make_shared<BeeMinesTrigger>());
}
