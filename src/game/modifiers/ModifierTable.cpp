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
template <typename Effect>
void add(ModifierRegistry& registry, ModifierInfo info) {
    registry.registerCreator(std::make_shared<Effect>(std::move(info)));
}
} // namespace

void registerStandardModifiers(ModifierRegistry& registry) {
    // Pickup text, grade (0..3), uses per match, prerequisite. The order only fixes the order of
    // equal grades inside the graded draw.
    add<ThreeWayDispenserCreator>(registry, {L"Three-way shot!", 1, 1, L""});
    add<CardinalDispenserCreator>(registry, {L"Cardinal shot!", 1, 1, L""});
    add<EightWayDispenserCreator>(registry, {L"Eight-way shot!", 3, 1, L""});
    add<RetaliatingWallsCreator>(registry, {L"Retaliating walls!", 3, 1, L""});
    add<BouncingBulletCreator>(registry, {L"Bouncing bullets!", 2, 1, L""});
    add<BulletShockwaveDeathCreator>(registry, {L"Shockwave shots!", 3, 1, L""});
    add<BulletExplodeDeathCreator>(registry, {L"Exploding shots!", 3, 1, L""});
    add<BulletZombieDeathCreator>(registry, {L"Zombie shots!", 2, 1, L""});
    add<BulletMineDeathCreator>(registry, {L"Mine shots!", 3, 1, L""});
    add<SpiralBulletCreator>(registry, {L"Spiral shots!", 1, 1, L""});
    add<HomingBulletCreator>(registry, {L"Homing shots!", 3, 1, L""});
    add<SineBulletCreator>(registry, {L"Tadpole shots!", 0, 1, L""});
    add<RecursiveShotProperties>(registry, {L"Recursive shot properties!", 3, 1, L"Exploding shots!"});
    add<BulletsCollectPickups>(registry, {L"Shots collect pickups!", 0, 1, L""});
    add<BulletsTriggerMines>(registry, {L"Bullets trigger mines!", 1, 1, L""});
    add<TurnBasedMode>(registry, {L"Turn-based mode!", 2, 1, L""});
    add<IncreaseSecondaryFireRate>(registry, {L"Increase secondary rate!", 2, 4, L""});
    add<IncreasePrimaryFireRate>(registry, {L"Increase primary rate!", 2, 4, L""});
    add<RegeneratingHealth>(registry, {L"Regenerating armour!", 0, 1, L""});
    add<IncreaseSpeed>(registry, {L"Increase speed!", 0, 4, L""});
    add<KamikazeTanks>(registry, {L"Kamikaze tanks!", 1, 1, L""});
    add<DiarrheaMines>(registry, {L"Mine diarrhea!", 3, 1, L""});
    add<BulletsHeal>(registry, {L"Bullets heal!", 3, 1, L"Exploding shots!"});
    add<GiantTanks>(registry, {L"Giant tanks!", 2, 1, L""});
    add<NoRecoil>(registry, {L"No recoil!", 0, 1, L""});
    add<PinballModeCreator>(registry, {L"Pinball mode!", 3, 1, L""});
    add<ZombieSpawnerMines>(registry, {L"Zombie spawner mines!", 3, 1, L""});
    add<CamouflageMines>(registry, {L"Camouflage mines!", 2, 1, L""});
    add<TurretMines>(registry, {L"Turret mines!", 2, 1, L""});
    add<WallMines>(registry, {L"Wall mines!", 0, 1, L""});
    add<BeeMines>(registry, {L"Bee mines!", 2, 1, L""});
    add<SwapTankPositions>(registry, {L"Secondary swap positions!", 1, 1, L""});
    add<TurboSecondary>(registry, {L"Secondary turbo!", 0, 1, L""});
    add<IncendiaryFieldCreator>(registry, {L"Incendiary field mines!", 3, 1, L""});
    add<ColourBarrierCreator>(registry, {L"Colour barrier mines!", 2, 1, L""});
    add<HealingFieldCreator>(registry, {L"Healing field mines!", 2, 1, L""});
    add<SpeedFieldCreator>(registry, {L"Speed field mines!", 1, 1, L""});
    add<NullFieldCreator>(registry, {L"Null field mines!", 2, 1, L""});
    add<SlowFieldCreator>(registry, {L"Slow field mines!", 1, 1, L""});
}
