#include "src/game/modifiers/bullets/RetaliatingWallsCreator.h"

#include "src/game/modifiers/bullets/RetaliatingWalls.h"
#include "src/game/GamePlayState.h"

namespace {
/// The one maker of RetaliatingWalls modifiers; the bullet factory keeps a plain pointer to it.
BulletCollisionCreator<RetaliatingWalls> retaliatingWallss;
} // namespace

void RetaliatingWallsCreator::apply(GamePlayState& state) {
    state.bulletFactory.addCollisionCreator(&retaliatingWallss);
}
