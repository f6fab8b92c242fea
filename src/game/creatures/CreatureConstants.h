#pragma once

#include "helper/Types.h"

// Every number that shapes the creatures' behaviour and looks, in one place.
namespace creatures {

// Bees hover around the mine that released them and chase tanks of other colours.
constexpr float kBeeRadius = 6.0f;
constexpr float kBeeSpawnSpread = 38.0f; ///< bees start anywhere within this distance of home
constexpr float kBeeSenseRange = 96.0f;  ///< a tank this close becomes the target; farther, it escapes
constexpr float kBeeLeash = 48.0f;       ///< farther than this from home, an idle bee heads back
constexpr float kBeeSteering = 0.1f;     ///< share of the wanted direction taken each update
constexpr float kBeeSettled = 0.01f;     ///< once this close to the wanted direction, pick a new one
constexpr float kBeeChaseSpeed = 1.75f;
constexpr int kBeeWingFrames = 5;
constexpr int kBeeWingsDownBelow = 3; ///< "Bee1" is shown while the wing timer is below this

// Turrets shoot at the nearest creature or tank of another colour.
constexpr float kTurretRadius = 20.0f;
constexpr float kTurretRange = 384.0f;
constexpr float kTurretSearchLimitSquared = 1000000.0f;
constexpr int kTurretRetargetUpdates = 30;
constexpr int kTurretFireUpdates = 90;
constexpr float kTurretTurnShare = 0.1f;
constexpr float kTurretOnTarget = 0.05f; ///< closer than this, the barrel snaps onto the target
constexpr float kTurretMuzzle = 30.0f;   ///< bullets leave this far out along the barrel
inline const wchar_t* const kTurretOwnerName = L"Turret";

// Turrets and spawners share their toughness.
constexpr float kBulletHitDamage = 0.2f;
constexpr float kShockwaveDamagePerUpdate = 0.05f;

// Zombies walk towards where the nearest tank was and are harmless while they rise.
constexpr float kZombieRadius = 12.0f;
constexpr float kZombieWallGap = 13.0f; ///< pushed out of walls to this distance plus the wall's radius
constexpr int kZombieRisingUpdates = 60;
constexpr int kZombieRetargetBase = 60;
constexpr int kZombieRetargetSpread = 30;
constexpr float kZombieTankSearchLimit = 10000.0f;
constexpr float kZombieTurnShare = 0.0001f;
constexpr float kZombieSettled = 0.01f;

// Zombie spawners make a zombie every 90 to 149 updates, 28 pixels away.
constexpr float kSpawnerRadius = 20.0f;
constexpr int kSpawnerFirstBase = 90;
constexpr float kSpawnerFirstSpread = 59.9999f;
constexpr int kSpawnerBase = 90;
constexpr int kSpawnerSpread = 60;
constexpr float kSpawnerDistance = 28.0f;

// Drawing.
constexpr ThreeFloats kCreatureShadow{0.1875f, 0.1875f, 0.1875f};
constexpr TwoFloats kBeeWingsUpPivot{6.5f, 4.0f};
constexpr TwoFloats kBeeWingsDownPivot{3.0f, 4.0f};
constexpr TwoFloats kSnowmanOffset{18.0f, 22.5f};
constexpr float kTurretBaseBottomHalf = 12.0f;
constexpr float kTurretBaseTopHalf = 14.0f;
constexpr float kTurretCannonBottomHalf = 16.0f;
constexpr float kTurretCannonTopHalf = 18.0f;
constexpr TwoFloats kZombieBottomPivot{13.5f, 8.5f};
constexpr TwoFloats kZombieTopPivot{16.5f, 11.0f};

} // namespace creatures
