#pragma once

class MatchWorld;
class Tank;

/// What one press of the primary control fires; a tank fires all of its dispensers.
class PrimaryDispenser {
public:
    virtual ~PrimaryDispenser() = default;
    /// Fires this dispenser's shots; true lets the shot recoil.
    virtual bool fire(Tank& tank, MatchWorld& world) = 0;
};

class SingleShotDispenser : public PrimaryDispenser {
public:
    bool fire(Tank& tank, MatchWorld& world) override;
};

/// Two extra shots 0.2 radians either side of the heading.
class ThreeWayDispenser : public PrimaryDispenser {
public:
    bool fire(Tank& tank, MatchWorld& world) override;
};

/// Shots to the sides and back; such a tank does not recoil.
class CardinalDispenser : public PrimaryDispenser {
public:
    bool fire(Tank& tank, MatchWorld& world) override;
};

/// Eight shots between the cardinal directions; no recoil.
class EightWayDispenser : public PrimaryDispenser {
public:
    bool fire(Tank& tank, MatchWorld& world) override;
};
