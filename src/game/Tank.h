#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/game/Collidable.h"
#include "src/game/EntityKind.h"
#include "src/game/SparkEmitter.h"
#include "src/game/hooks/ModifierHooks.h"

class PrimaryDispenser;

/// A player's vehicle: drives and turns under its controls, fires through its dispensers,
/// lays mines, loses armour on contact and leaves a fading trail.
class Tank : public Collidable {
public:
    static constexpr int kTrailLength = 64;
    /// A turbo dash lasts this many updates, slowing from its start to nothing.
    static constexpr int kTurboLength = 30;

    /// facing is the start angle: 0 points down the arena, π up.
    Tank(TwoFloats centre, const ThreeFloats& playerColour, int index, float facing = 0.0f);

    bool canCollideWith(EntityKind) const override { return true; }
    bool collide(std::shared_ptr<Collidable>& other, MatchWorld& world) override;
    float getRadius() const override { return radius; }
    std::shared_ptr<Collidable> clone() const override { return std::make_shared<Tank>(*this); }
    bool assignFrom(const Collidable& other) override { return assignSameClass(*this, other); }
    const ThreeFloats& getColour() const override { return colour; }

    /// Controls, named by the action without its "P<n>" prefix ("Forward", "Primary", ...).
    void keyDown(const std::wstring& control);
    void keyUp(const std::wstring& control);
    void axis(const std::wstring& control, float value);

    /// The driving step: turn, ease the speed, move, fire and lay mines.
    void updateMovement(MatchWorld& world, TwoFloats topLeft, TwoFloats bottomRight);
    /// The rest of the update: turbo, knockback, trail, arena clamp, weapon timers, regeneration.
    void updateWeapons(MatchWorld& world, TwoFloats topLeft, TwoFloats bottomRight);
    /// Whether any control is active (turn-based mode waits for this).
    bool hasInput() const;
    void clearTargetSpeed() { targetSpeed = 0.0f; }
    /// Marks the tank dead and moves it out of the arena.
    void die();

    /// The trail, drawn under every tank.
    void drawUnderLayer(Drawer& drawer, float interpolation);
    /// Body, outline and exhaust.
    void drawBody(Drawer& drawer, float interpolation);

    // For the effects that change tanks.
    void changeArmour(float delta);
    void multiplySpeed(float k) { speedMultiplier *= k; }
    void startTurbo() { turboTimer = kTurboLength; }
    void addKnockback(TwoFloats v);
    void setPosition(TwoFloats p, bool resetTrail);
    void raisePrimaryRate();
    void raiseSecondaryRate();
    void raiseSpeed();
    void makeGiant();
    void addDispenser(std::shared_ptr<PrimaryDispenser> d) { dispensers.push_back(std::move(d)); }
    void addCollisionModifier(std::shared_ptr<TankCollisionModifier> m) { collisionModifiers.push_back(std::move(m)); }
    void addSecondaryModifier(std::shared_ptr<SecondaryModifier> m) { secondaryModifiers.push_back(std::move(m)); }
    void setArmourRegeneration(float perUpdate) { armourRegeneration = perUpdate; }
    void setNoRecoil(bool on) { noRecoil = on; }
    void setBulletsHeal(bool on) { bulletsHeal = on; }
    void setMineDiarrhea(bool on) { mineDiarrhea = on; }
    void setKamikaze(bool on) { kamikaze = on; }
    bool isDead() const { return dead; }

    float radius = 16.0f;
    ThreeFloats colour;
    float armour = 1.0f;
    /// The share of every hit this tank takes (its player's handicap): 0.5 halves the damage, 1.5 adds half.
    float damageTaken = 1.0f;
    float angle = 0.0f;
    float speed = 0.0f;
    float maxSpeed = 2.0f;
    float speedMultiplier = 1.0f;
    int turboTimer = 0;
    std::wstring backImage = L"TankBack";
    std::wstring lineImage = L"TankLine";
    std::wstring playerName;
    int playerIndex;
    std::vector<std::shared_ptr<PrimaryDispenser>> dispensers;
    std::vector<std::shared_ptr<TankCollisionModifier>> collisionModifiers;
    std::vector<std::shared_ptr<SecondaryModifier>> secondaryModifiers;
    float armourRegeneration = 0.0f;
    bool noRecoil = false;
    bool bulletsHeal = false;
    bool mineDiarrhea = false;
    bool kamikaze = false;
    int kamikazeCooldown = 0;
    TwoFloats knockback{0.0f, 0.0f};
    TwoFloats push{0.0f, 0.0f};
    float targetSpeed = 0.0f;
    float turnSpeed = 0.0f;
    float turnFactor = 0.02f;
    bool primaryHeld = false;
    float primaryTimer = 0.0f;
    float primaryInterval = 20.0f;
    bool secondaryHeld = false;
    float secondaryTimer = 0.0f;
    float secondaryInterval = 192.0f;
    SparkEmitter exhaust;
    bool leftHeld = false;
    bool rightHeld = false;
    bool dead = false;
    int trailCountdown = 1;
    std::vector<TwoFloats> trailPoints;
    std::vector<float> trailWidths;
    std::vector<ThreeFloats> trailColours;
    std::vector<float> trailAlphas;

private:
    void recordTrailPoint();
    /// Takes armour off; below 0 it stops at 0 and the HUD says who did it.
    void takeDamage(float amount, std::wstring_view killedBy, std::wstring_view killer, const ThreeFloats& killerColour,
                    MatchWorld& world);
};
