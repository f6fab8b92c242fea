#pragma once

#include <memory>
#include <string>

class MatchWorld;
class ModifierRegistry;

/// Decides which pickups a match places and how many: a set when the match starts and a
/// replacement for every pickup collected.
class PickupGenerator {
public:
    virtual ~PickupGenerator() = default;
    /// Called once when the match starts, with the chosen maximum number of pickups.
    virtual void spawnInitial(MatchWorld& world, int count) = 0;
    /// Called once for every collected pickup.
    virtual void spawnReplacement(MatchWorld& world) = 0;
    /// Called once when the MAD button is pressed.
    virtual void madButtonPressed(MatchWorld& world) { (void)world; }
    /// A copy drawing on from where this one stands (a saved world keeps one).
    virtual std::shared_ptr<PickupGenerator> clone() const = 0;
};

/// The generator of that name ("NullGenerator", "GradedGenerator", "MADGenerator"; anything else is
/// "OriginalGenerator"), drawing from its own copy of the effects; without effects it places nothing.
std::shared_ptr<PickupGenerator> createPickupGenerator(const std::wstring& name, const ModifierRegistry* effects);
