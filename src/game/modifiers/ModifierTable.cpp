/*
 * Fills a registry with the game's 39 pickup effects, each built from one ModifierInfo line by the
 * add helper. The registry keys each effect by its pickup text and refuses a repeated name, so
 * every line's text must differ from all the others. Effects without a prerequisite start drawable
 * by the ungraded draw, and the two that wait on exploding shots start locked until that effect is
 * drawn. The graded draw sees all 39 from the start.
 */
#include "src/game/modifiers/ModifierTable.h"

#include <memory>

#include "src/game/modifiers/ModifierRegistry.h"
#include "src/game/modifiers/bullets/BouncingBullet.h"
#include "src/game/modifiers/bullets/BulletExplodeDeath.h"
#include "src/game/modifiers/bullets/BulletMineDeath.h"
#include "src/game/modifiers/bullets/BulletShockwaveDeath.h"
#include "src/game/modifiers/bullets/BulletZombieDeath.h"
#include "src/game/modifiers/bullets/BulletsCollectPickups.h"
#include "src/game/modifiers/bullets/BulletsHeal.h"
#include "src/game/modifiers/bullets/BulletsTriggerMines.h"
#include "src/game/modifiers/bullets/CardinalDispenserCreator.h"
#include "src/game/modifiers/bullets/EightWayDispenserCreator.h"
#include "src/game/modifiers/bullets/HomingBullet.h"
#include "src/game/modifiers/bullets/RecursiveShotProperties.h"
#include "src/game/modifiers/bullets/RetaliatingWalls.h"
#include "src/game/modifiers/bullets/SineBullet.h"
#include "src/game/modifiers/bullets/SpiralBullet.h"
#include "src/game/modifiers/bullets/ThreeWayDispenserCreator.h"
#include "src/game/modifiers/mines/BeeMines.h"
#include "src/game/modifiers/mines/CamouflageMines.h"
#include "src/game/modifiers/mines/ColourBarrier.h"
#include "src/game/modifiers/mines/DiarrheaMines.h"
#include "src/game/modifiers/mines/HealingField.h"
#include "src/game/modifiers/mines/IncendiaryField.h"
#include "src/game/modifiers/mines/NullField.h"
#include "src/game/modifiers/mines/SlowField.h"
#include "src/game/modifiers/mines/SpeedField.h"
#include "src/game/modifiers/mines/TurretMines.h"
#include "src/game/modifiers/mines/WallMines.h"
#include "src/game/modifiers/mines/ZombieSpawnerMines.h"
#include "src/game/modifiers/tanks/GiantTanks.h"
#include "src/game/modifiers/tanks/IncreasePrimaryFireRate.h"
#include "src/game/modifiers/tanks/IncreaseSecondaryFireRate.h"
#include "src/game/modifiers/tanks/IncreaseSpeed.h"
#include "src/game/modifiers/tanks/KamikazeTanks.h"
#include "src/game/modifiers/tanks/NoRecoil.h"
#include "src/game/modifiers/tanks/PinballMode.h"
#include "src/game/modifiers/tanks/RegeneratingHealth.h"
#include "src/game/modifiers/tanks/SwapTankPositions.h"
#include "src/game/modifiers/tanks/TurboSecondary.h"
#include "src/game/modifiers/tanks/TurnBasedMode.h"

namespace {
// Effect must be constructible from a ModifierInfo, as every ModifierCreator subclass that
// inherits the base constructor is; registerCreator then reads its name, prerequisite and grade
// from that info.
template <typename Effect>
void add(ModifierRegistry& registry, ModifierInfo info) {
    // Copies of the registry hold the same shared creator, and with it the same remaining count.
    registry.registerCreator(std::make_shared<Effect>(std::move(info)));
}
} // namespace

// Call once per registry: a second call adds nothing, because every name is already known and each
// one is refused with a debug log line.
void registerStandardModifiers(ModifierRegistry& registry) {
    // Effect, pickup text, grade (0..3), uses per match, prerequisite. The order only fixes the order of
    // equal grades inside the graded draw.
    add<ThreeWayDispenserCreator>(registry, {EffectId::ThreeWayShot, L"Three-way shot!", 1, 1});
    // Entries with four values leave the prerequisite at EffectId::None through ModifierInfo's
    // default, so they are drawable from the first draw.
    add<CardinalDispenserCreator>(registry, {EffectId::CardinalShot, L"Cardinal shot!", 1, 1});
    // With maxGrade 3 the graded draw holds 39 entries, 12 of them grade 3 like this one, so grade
    // 3 comes up 12 times in 39 and each effect once in 39.
    add<EightWayDispenserCreator>(registry, {EffectId::EightWayShot, L"Eight-way shot!", 3, 1});
    add<RetaliatingWallsCreator>(registry, {EffectId::RetaliatingWalls, L"Retaliating walls!", 3, 1});
    add<BouncingBulletCreator>(registry, {EffectId::BouncingBullets, L"Bouncing bullets!", 2, 1});
    add<BulletShockwaveDeathCreator>(registry, {EffectId::ShockwaveShots, L"Shockwave shots!", 3, 1});
    add<BulletExplodeDeathCreator>(registry, {EffectId::ExplodingShots, L"Exploding shots!", 3, 1});
    add<BulletZombieDeathCreator>(registry, {EffectId::ZombieShots, L"Zombie shots!", 2, 1});
    add<BulletMineDeathCreator>(registry, {EffectId::MineShots, L"Mine shots!", 3, 1});
    add<SpiralBulletCreator>(registry, {EffectId::SpiralShots, L"Spiral shots!", 1, 1});
    add<HomingBulletCreator>(registry, {EffectId::HomingShots, L"Homing shots!", 3, 1});
    add<SineBulletCreator>(registry, {EffectId::TadpoleShots, L"Tadpole shots!", 0, 1});
    // Starts in the locked list; the first ungraded draw of exploding shots in a match moves it to
    // the end of the available list, and reset locks it again for the next match.
    add<RecursiveShotProperties>(
        registry, {EffectId::RecursiveShotProperties, L"Recursive shot properties!", 3, 1, EffectId::ExplodingShots});
    add<BulletsCollectPickups>(registry, {EffectId::ShotsCollectPickups, L"Shots collect pickups!", 0, 1});
    add<BulletsTriggerMines>(registry, {EffectId::BulletsTriggerMines, L"Bullets trigger mines!", 1, 1});
    add<TurnBasedMode>(registry, {EffectId::TurnBasedMode, L"Turn-based mode!", 2, 1});
    // Four uses: it stays drawable until its fourth draw of the match, when useUp reports it
    // spent. Both draws lower the same remaining value, so two ungraded and two graded draws also
    // spend it.
    add<IncreaseSecondaryFireRate>(registry, {EffectId::IncreaseSecondaryRate, L"Increase secondary rate!", 2, 4});
    add<IncreasePrimaryFireRate>(registry, {EffectId::IncreasePrimaryRate, L"Increase primary rate!", 2, 4});
    add<RegeneratingHealth>(registry, {EffectId::RegeneratingArmour, L"Regenerating armour!", 0, 1});
    // Seven effects have grade 0, so with maxGrade 0 each is drawn one time in seven while uses
    // remain.
    add<IncreaseSpeed>(registry, {EffectId::IncreaseSpeed, L"Increase speed!", 0, 4});
    add<KamikazeTanks>(registry, {EffectId::KamikazeTanks, L"Kamikaze tanks!", 1, 1});
    add<DiarrheaMines>(registry, {EffectId::MineDiarrhea, L"Mine diarrhea!", 3, 1});
    // Waits on the same effect as recursive shot properties, so one draw of exploding shots
    // unlocks both at once.
    add<BulletsHeal>(registry, {EffectId::BulletsHeal, L"Bullets heal!", 3, 1, EffectId::ExplodingShots});
    add<GiantTanks>(registry, {EffectId::GiantTanks, L"Giant tanks!", 2, 1});
    add<NoRecoil>(registry, {EffectId::NoRecoil, L"No recoil!", 0, 1});
    add<PinballModeCreator>(registry, {EffectId::PinballMode, L"Pinball mode!", 3, 1});
    add<ZombieSpawnerMines>(registry, {EffectId::ZombieSpawnerMines, L"Zombie spawner mines!", 3, 1});
    add<CamouflageMines>(registry, {EffectId::CamouflageMines, L"Camouflage mines!", 2, 1});
    add<TurretMines>(registry, {EffectId::TurretMines, L"Turret mines!", 2, 1});
    add<WallMines>(registry, {EffectId::WallMines, L"Wall mines!", 0, 1});
    add<BeeMines>(registry, {EffectId::BeeMines, L"Bee mines!", 2, 1});
    add<SwapTankPositions>(registry, {EffectId::SecondarySwapPositions, L"Secondary swap positions!", 1, 1});
    add<TurboSecondary>(registry, {EffectId::SecondaryTurbo, L"Secondary turbo!", 0, 1});
    add<IncendiaryFieldCreator>(registry, {EffectId::IncendiaryFieldMines, L"Incendiary field mines!", 3, 1});
    add<ColourBarrierCreator>(registry, {EffectId::ColourBarrierMines, L"Colour barrier mines!", 2, 1});
    add<HealingFieldCreator>(registry, {EffectId::HealingFieldMines, L"Healing field mines!", 2, 1});
    add<SpeedFieldCreator>(registry, {EffectId::SpeedFieldMines, L"Speed field mines!", 1, 1});
    add<NullFieldCreator>(registry, {EffectId::NullFieldMines, L"Null field mines!", 2, 1});
    add<SlowFieldCreator>(registry, {EffectId::SlowFieldMines, L"Slow field mines!", 1, 1});
}
