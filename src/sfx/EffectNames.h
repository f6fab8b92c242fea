#pragma once

#include <array>

// The game's sound effects: each is a file "sounds/<name>.ogg" beside the program, made
// at build time by tools/sfx, and played by the effect layer under the same name.
namespace sfx {

/// Every effect, in the order of the names below.
enum class Effect {
    Shot0, ///< a single shot
    Shot1, ///< the three-way dispenser
    Shot2, ///< the cardinal dispenser
    Shot3, ///< the eight-way dispenser
    WallHit,
    TankHit,
    TankDestroyed,
    MineLaid,
    MineArmed,
    MineExplodes,
    Shockwave,
    PickupAppears,
    PickupCollected,
    GlassCracks,
    MADBlast,
    BeeBuzz,
    TurretShot,
    ZombieGroan,
    WinSting,
    DrawSting,
    Hover,
    Click,
    Count
};

constexpr int kEffectCount = static_cast<int>(Effect::Count);

/// File and sound names, by effect.
constexpr std::array<const char*, kEffectCount> kEffectNames = {
    "Shot0",           "Shot1",       "Shot2",     "Shot3",        "WallHit",    "TankHit",
    "TankDestroyed",   "MineLaid",    "MineArmed", "MineExplodes", "Shockwave",  "PickupAppears",
    "PickupCollected", "GlassCracks", "MADBlast",  "BeeBuzz",      "TurretShot", "ZombieGroan",
    "WinSting",        "DrawSting",   "Hover",     "Click"};

} // namespace sfx
