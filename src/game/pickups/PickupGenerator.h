#pragma once

#include <memory>

class GamePlayState;
class RumblorGlobalData;

/// Decides which pickups a match places and how many: a set when the match starts and a
/// replacement for every pickup collected.
class PickupGenerator {
public:
    virtual ~PickupGenerator() = default;
    /// Called once when the match starts, with the chosen maximum number of pickups.
    virtual void spawnInitial(GamePlayState& state, int count) = 0;
    /// Called once for every collected pickup.
    virtual void spawnReplacement(GamePlayState& state) = 0;
    /// Called once when the MAD button is pressed.
    virtual void madButtonPressed(GamePlayState& state) { (void)state; }
};

/// The generator the settings name ("NullGenerator", "GradedGenerator", "MADGenerator";
/// anything else is "OriginalGenerator"), drawing from its own copy of the game's registry.
std::shared_ptr<PickupGenerator> createPickupGenerator(const RumblorGlobalData& data);
