#pragma once

#include "src/sfx/EffectNames.h"

// What happens in a match that players hear about: each event may play a sound effect and
// may send an OSC note. The world's `announce` is the one place both hang on; the play state makes them heard.
enum class GameEvent {
    PrimaryFire, ///< one bullet of a primary shot (OSC only: the dispenser's event plays the sound)
    SingleShot,  ///< a dispenser fired, by kind
    ThreeWayShot,
    CardinalShot,
    EightWayShot,
    BulletDeath,
    TankHit,
    TankDestroyed,
    MineLaid,
    MineArmed,
    MineExploded,
    ShockwaveStarted,
    PickupAppeared,
    PickupCollected,
    GlassCracked,
    MADButtonPressed,
    BeeAppeared,
    TurretFired,
    ZombieAppeared,
    MatchWon,
    MatchDrawn,
};

/// How an event is heard: its effect (`Effect::Count` for none) and OSC address (null for none).
struct GameEventSound {
    sfx::Effect effect;
    const wchar_t* oscAddress;
    float oscSeconds;
};

/// The effect and OSC note of an event.
const GameEventSound& soundOf(GameEvent event);
