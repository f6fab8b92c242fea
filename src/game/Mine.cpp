/*
 * Runs a mine's per-update countdown, its contact reaction and its drawing. update counts the
 * arming timer down and returns the exploded flag that collide sets. draw chooses a present,
 * pickup or bare-mine look from the camouflage flags.
 */
#include "src/game/Mine.h"

#include "src/game/MatchWorld.h"
#include "drawing/Drawer.h"

bool Mine::update() {
    if (armingTimer > 0) armingTimer -= 1;
    // blinkCounter cycles from 0 to 59. draw shows the top white for 31 to 59, which is 29 of
    // every 60 updates.
    blinkCounter = (blinkCounter + 1) % 60;
    return exploded;
}

bool Mine::collide(std::shared_ptr<Collidable>& other, MatchWorld& world) {
    // A new mine starts at kArmingUpdates (120), so nothing sets it off until update has run 120
    // times.
    if (armingTimer >= 1) return false;
    const EntityKind otherKind = other->kind;
    if (otherKind == EntityKind::Tank || otherKind == EntityKind::Zombie ||
        (otherKind == EntityKind::Bullet && triggeredByBullets)) {
        // The blast is a shockwave at the mine's spot in the owner's colour. The next update call
        // reports the exploded flag.
        world.addShockwave({x, y}, colour);
        exploded = true;
        return true;
    }
    return false;
}

void Mine::draw(Drawer& drawer) {
    const TwoFloats one{1.0f, 1.0f};
    if (camouflaged && presentLook) {
        drawer.drawImage(L"PresentBack", {x - 16.0f, y - 16.5f}, one, game::kShadowGrey, 1.0f);
        drawer.drawImage(L"PresentTop", {x - 16.0f, y - 16.5f}, one, colour, 1.0f);
    } else if (camouflaged) {
        drawer.drawImage(L"PickupBack", {x - 13.5f, y - 13.5f}, one, game::kShadowGrey, 1.0f);
        drawer.drawImage(L"PickupTop", {x - 15.5f, y - 15.5f}, one, colour, 1.0f);
    } else {
        drawer.drawImage(L"MineBack", {x - 6.0f, y - 6.0f}, one, game::kWhite, 0.1f);
        if (blinkCounter > 30) {
            drawer.drawImage(L"MineTop", {x - 3.5f, y - 3.5f}, one, game::kWhite, 0.1f);
        } else {
            drawer.drawImage(L"MineTop", {x - 3.5f, y - 3.5f}, one, colour, 0.5f);
        }
    }
}
