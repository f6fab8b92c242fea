/*
 * Looks up how each GameEvent is heard in a table indexed by the event's enumerator value, so the
 * entries must stay in the enum's order. The static_assert keeps the table's length equal to the
 * number of events.
 */
#include "src/game/GameEvents.h"

#include <array>
#include <cstddef>

namespace {
using sfx::Effect;
// `Effect::Count` means no effect and a null address means no OSC note. PrimaryFire only sends
// OSC, because the dispenser's shot event plays the sound.
constexpr std::array<GameEventSound, 21> kEventSounds = {{
    {Effect::Count, L"/primaryFire", 0.25f}, {Effect::Shot0, nullptr, 0.0f},
    {Effect::Shot1, nullptr, 0.0f},          {Effect::Shot2, nullptr, 0.0f},
    {Effect::Shot3, nullptr, 0.0f},          {Effect::WallHit, L"/bulletDeath", 0.5f},
    {Effect::TankHit, nullptr, 0.0f},        {Effect::TankDestroyed, nullptr, 0.0f},
    {Effect::MineLaid, L"/mine", 0.5f},      {Effect::MineArmed, nullptr, 0.0f},
    {Effect::MineExplodes, L"/mine", 0.5f},  {Effect::Shockwave, nullptr, 0.0f},
    {Effect::PickupAppears, nullptr, 0.0f},  {Effect::PickupCollected, L"/pickupCollected", 0.5f},
    {Effect::GlassCracks, nullptr, 0.0f},    {Effect::MADBlast, nullptr, 0.0f},
    {Effect::BeeBuzz, nullptr, 0.0f},        {Effect::TurretShot, nullptr, 0.0f},
    {Effect::ZombieGroan, nullptr, 0.0f},    {Effect::WinSting, nullptr, 0.0f},
    {Effect::DrawSting, nullptr, 0.0f},
}};
static_assert(kEventSounds.size() == static_cast<std::size_t>(GameEvent::MatchDrawn) + 1, "one entry per event");
} // namespace

const GameEventSound& soundOf(GameEvent event) {
    return kEventSounds[static_cast<std::size_t>(event)];
}
