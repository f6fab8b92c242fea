#include "src/game/pickups/Pickup.h"
#include "src/game/pickups/PickupGenerator.h"
#include "src/effects/Snowfall.h"
#include "src/game/MatchWorld.h"
#include "src/game/MADButton.h"
#include "helper/DebugLog.h"

// The world's side of the pickups: placing them and applying the collected ones.

void MatchWorld::spawnPickup(const std::wstring& effectName) {
    TwoFloats place;
    // In an arena too crowded for a free spot the pickup goes to the last place tried.
    if (!findFreePlace(place)) {
        DEBUG_LOG(L"src/game/pickups/MatchWorldPickups.cpp", 15,
                  L"MatchWorld: No free place for a pickup; placing it anyway.");
    }
    auto pickup = std::make_shared<Pickup>(place, effectName);
    if (shotsCollectPickups) pickup->bulletsCollect = true;
    pickup->present = Snowfall::currentMonth() == 12;
    pickups.push_back(pickup);
    collidables.push_back(pickup);
    announce(GameEvent::PickupAppeared, place);
}

void MatchWorld::collectPickups() {
    for (size_t i = pickups.size(); i-- > 0;) {
        if (!pickups[i]->collected) continue;
        const std::shared_ptr<Pickup> pickup = pickups[i];
        const std::wstring applied = applyEffect(pickup->name);
        pickupGenerator->spawnReplacement(*this);
        // Effects and replacements only append, so the pickup is still at index i.
        pickups.erase(pickups.begin() + static_cast<long>(i));
        addBanner(applied, pickup->collectorColour);
        announce(GameEvent::PickupCollected, pickup->getPosition());
    }
}

void MatchWorld::pressMADButton() {
    pickupGenerator->madButtonPressed(*this);
    addBanner(L"Chaos Pickups Enabled!", madButton->colour);
    announce(GameEvent::MADButtonPressed, madButton->getPosition());
    madButton.reset();
}

void MatchWorld::addBanner(const std::wstring& text, const ThreeFloats& colour) {
    MatchEvent event;
    event.kind = MatchEvent::Kind::Banner;
    event.text = text;
    event.colour = colour;
    events.push_back(std::move(event));
}
