#include "src/sfx/SoundEffects.h"

#include <algorithm>
#include <string>

#include "sound/Sounder.h"

namespace sfx {
namespace {

// Levels leave room for the music; gaps keep a sound that fires every update (a tank
// standing in a shockwave) from turning into a drone.
constexpr std::array<EffectStyle, kEffectCount> kStyles = {{
    {0.55f, false, 3}, // Shot0
    {0.55f, false, 3}, // Shot1
    {0.55f, false, 3}, // Shot2
    {0.55f, false, 3}, // Shot3
    {0.45f, false, 2}, // WallHit
    {0.7f, false, 8},  // TankHit
    {1.0f, true, 0},   // TankDestroyed
    {0.6f, false, 4},  // MineLaid
    {0.45f, false, 8}, // MineArmed
    {0.9f, true, 4},   // MineExplodes
    {0.6f, false, 6},  // Shockwave
    {0.6f, false, 6},  // PickupAppears
    {0.8f, false, 4},  // PickupCollected
    {0.8f, false, 4},  // GlassCracks
    {1.0f, true, 0},   // MADBlast
    {0.5f, false, 30}, // BeeBuzz
    {0.5f, false, 6},  // TurretShot
    {0.6f, false, 45}, // ZombieGroan
    {0.9f, true, 0},   // WinSting
    {0.9f, true, 0},   // DrawSting
    {0.5f, false, 2},  // Hover
    {0.7f, false, 2},  // Click
}};

// When voices run short, the sounds that tell a player most come first.
constexpr std::array<Effect, kEffectCount> kPriority = {
    Effect::TankDestroyed, Effect::MADBlast,      Effect::WinSting,        Effect::DrawSting,
    Effect::MineExplodes,  Effect::TankHit,       Effect::PickupCollected, Effect::GlassCracks,
    Effect::Click,         Effect::Shockwave,     Effect::Shot0,           Effect::Shot1,
    Effect::Shot2,         Effect::Shot3,         Effect::TurretShot,      Effect::MineLaid,
    Effect::MineArmed,     Effect::PickupAppears, Effect::ZombieGroan,     Effect::BeeBuzz,
    Effect::WallHit,       Effect::Hover};

// The mixer's names for the effects, made once: a sound started in a match allocates nothing.
const std::wstring& wideName(Effect effect) {
    static const std::array<std::wstring, kEffectCount> names = [] {
        std::array<std::wstring, kEffectCount> made;
        for (size_t i = 0; i < made.size(); ++i) {
            const char* name = kEffectNames[i];
            made[i].assign(name, name + std::char_traits<char>::length(name));
        }
        return made;
    }();
    return names[static_cast<size_t>(effect)];
}

} // namespace

const EffectStyle& SoundEffects::styleOf(Effect effect) {
    return kStyles[static_cast<size_t>(effect)];
}

void SoundEffects::setMixer(std::shared_ptr<Sounder> newMixer) {
    mixer = std::move(newMixer);
    playing.clear();
}

void SoundEffects::setEnabled(bool on) {
    enabled = on;
    if (!on) pending.fill(Pending{});
}

void SoundEffects::request(Effect effect, float x) {
    if (!enabled || !mixer || effect == Effect::Count) return;
    Pending& slot = pending[static_cast<size_t>(effect)];
    slot.count += 1;
    slot.xSum += x < 0.0f ? 0.5f * areaWidth : x;
}

float SoundEffects::panFor(const Pending& slot) const {
    // Never hard left or right: an effect at the wall still reaches both ears a little.
    const float across = areaWidth > 0.0f ? slot.xSum / static_cast<float>(slot.count) / areaWidth : 0.5f;
    return 0.2f + 0.6f * std::clamp(across, 0.0f, 1.0f);
}

void SoundEffects::prunePlaying() {
    playing.erase(
        std::remove_if(playing.begin(), playing.end(), [&](int voice) { return !mixer->isSoundPlaying(voice); }),
        playing.end());
}

void SoundEffects::flush() {
    updateCount += 1;
    if (!mixer) return;
    prunePlaying();
    bool duck = false;
    for (Effect effect : kPriority) {
        Pending& slot = pending[static_cast<size_t>(effect)];
        if (slot.count == 0) continue;
        const EffectStyle& style = styleOf(effect);
        const bool due = updateCount >= quietUntil[static_cast<size_t>(effect)];
        if (enabled && due && static_cast<int>(playing.size()) < kMaxVoices) {
            const int voice = mixer->playSound(wideName(effect), style.level, panFor(slot));
            if (voice >= 0) {
                playing.push_back(voice);
                started += 1;
                quietUntil[static_cast<size_t>(effect)] = updateCount + style.gapUpdates;
                duck = duck || style.loud;
            }
        }
        slot = Pending{};
    }
    if (duck) {
        if (duckLeft == 0) mixer->setMusicDuck(kDuckedMusicLevel);
        duckLeft = kDuckUpdates;
    } else if (duckLeft > 0 && --duckLeft == 0) {
        mixer->setMusicDuck(1.0f);
    }
}

} // namespace sfx
