#include "src/game/modifiers/mines/IncendiaryField.h"

#include <cmath>

#include "src/game/Bullet.h"
#include "src/game/GameConstants.h"
#include "src/game/MatchWorld.h"
#include "src/game/modifiers/mines/PuddleCollisionCreator.h"

namespace {
// The incendiary burst: eight bullets 45 degrees apart, owned by the field so that they pass
// through incendiary fields instead of bursting again.
constexpr int kBurstBullets = 8;
constexpr float kBurstStep = 0.125f;
const wchar_t* const kIncendiaryOwner = L"Incendiary field";
constexpr ThreeFloats kIncendiaryColour{0.65f, 0.32f, 0.1f};
} // namespace

void IncendiaryField::onTank(Puddle&, Tank&, MatchWorld&) {}

void IncendiaryField::onBullet(Puddle&, Bullet& bullet, MatchWorld& world) {
    // The field's own bullets fly on, or every burst would set off the next one.
    if (bullet.ownerName == kIncendiaryOwner) return;
    for (int k = 0; k < kBurstBullets; ++k) {
        const float theta = static_cast<float>(k) * kBurstStep * game::kTwoPi;
        world.addBullet(bullet.getPosition(), {std::sin(theta), std::cos(theta)}, kIncendiaryColour, kIncendiaryOwner);
    }
    bullet.spendSilently();
}

void IncendiaryField::onZombie(Puddle&, NPC&, MatchWorld&) {}

ThreeFloats IncendiaryField::getColour() {
    return kIncendiaryColour;
}

namespace {
// One creator for the whole run; match worlds keep plain pointers to it.
PuddleCollisionCreator<IncendiaryField> creator;
} // namespace

void IncendiaryFieldCreator::apply(MatchWorld& world) {
    world.fieldCreators.push_back(&creator);
}
