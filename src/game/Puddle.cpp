/*
 * Animates a puddle and hands each contact to its current behaviour. update advances the pulse
 * phase and moves to the next modifier every 22 updates. draw tints the puddle with that
 * modifier's colour, and the three contact methods forward to it. With no modifiers, the contacts
 * do nothing.
 */
#include "src/game/Puddle.h"

#include <cmath>

#include "drawing/Drawer.h"

namespace {
constexpr int kBehaviourUpdates = 22;
}

void Puddle::update() {
    phase += 0.05f;
    // The phase rises 0.05 per update and wraps at 2π, so one pulse lasts about 126 updates.
    if (phase > game::kTwoPi) phase -= game::kTwoPi;
    switchTimer -= 1;
    if (switchTimer == 0) {
        // With three modifiers, current runs 0, 1, 2, 0, … With none, it stays at 0 and only the
        // timer resets.
        if (!modifiers.empty()) current = (current + 1) % static_cast<int>(modifiers.size());
        switchTimer = kBehaviourUpdates;
    }
}

void Puddle::draw(Drawer& drawer, float) {
    // The scale pulses between 0.92 and 1.08, and the 42·s offset moves along with it.
    const float s = 1.0f + 0.08f * std::sin(phase);
    const ThreeFloats shade = modifiers.empty() ? colour : modifiers[static_cast<size_t>(current)]->getColour();
    drawer.drawImage(L"Puddle", {x - 42.0f * s, y - 42.0f * s}, {s, s}, shade, 0.66f);
}

void Puddle::onTank(Tank& tank, MatchWorld& world) {
    if (!modifiers.empty()) modifiers[static_cast<size_t>(current)]->onTank(*this, tank, world);
}

void Puddle::onBullet(Bullet& bullet, MatchWorld& world) {
    if (!modifiers.empty()) modifiers[static_cast<size_t>(current)]->onBullet(*this, bullet, world);
}

void Puddle::onZombie(NPC& zombie, MatchWorld& world) {
    if (!modifiers.empty()) modifiers[static_cast<size_t>(current)]->onZombie(*this, zombie, world);
}
