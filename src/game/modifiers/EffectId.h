#pragma once

#include <cstddef>
#include <cstdint>

/// Every pickup effect of the game, named by what it does rather than by its pickup text (the text is a
/// column of the effect table and may change without changing any rule or any computer player).
enum class EffectId : std::uint8_t {
    ThreeWayShot,
    CardinalShot,
    EightWayShot,
    RetaliatingWalls,
    BouncingBullets,
    ShockwaveShots,
    ExplodingShots,
    ZombieShots,
    MineShots,
    SpiralShots,
    HomingShots,
    TadpoleShots,
    RecursiveShotProperties,
    ShotsCollectPickups,
    BulletsTriggerMines,
    TurnBasedMode,
    IncreaseSecondaryRate,
    IncreasePrimaryRate,
    RegeneratingArmour,
    IncreaseSpeed,
    KamikazeTanks,
    MineDiarrhea,
    BulletsHeal,
    GiantTanks,
    NoRecoil,
    PinballMode,
    ZombieSpawnerMines,
    CamouflageMines,
    TurretMines,
    WallMines,
    BeeMines,
    SecondarySwapPositions,
    SecondaryTurbo,
    IncendiaryFieldMines,
    ColourBarrierMines,
    HealingFieldMines,
    SpeedFieldMines,
    NullFieldMines,
    SlowFieldMines,
    /// No effect: an entry without a prerequisite names it, and so may an effect made outside the table.
    None,
};

/// How many effects the table holds (tables indexed by effect are this long).
inline constexpr size_t kEffectCount = static_cast<size_t>(EffectId::None);
