/*
 * Exercises the sound-effect layer between game events and a GenericFileSounder mixer. Requests
 * gathered during an update are merged, capped, panned and rate-limited by flush, which starts
 * voices on the mixer and ducks its music. Each test builds a mixer holding a short synthetic
 * sound for every effect name and plugs it into a SoundEffects through Layer. The test then
 * inspects the mixer's active voices or its mixed output. The last tests check the mixer's own
 * output limiter, and check that a whole match ends in the same state whether sounds play or not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sound/GenericFileSounder.h"
#include "src/game/Mine.h"
#include "src/game/Tank.h"
#include "src/sfx/SoundEffects.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/MatchRunner.h"
#include "tests/support/SyntheticSoundLoader.h"

namespace {

using sfx::Effect;

/// A mixer holding a short sound under every effect's name, refilled by hand.
std::shared_ptr<GenericFileSounder> effectMixer() {
    auto mixer = std::make_shared<GenericFileSounder>(false);
    // One 1000-frame synthetic sound per effect name, widened char by char to a wide string, so
    // whatever effect is requested has a sound to start.
    for (const char* name : sfx::kEffectNames) {
        mixer->addSound(std::make_shared<SyntheticSoundLoader>(std::wstring(name, name + std::strlen(name)), 1000));
    }
    // A longer 4000-frame sound used only as music; the ducking test measures over exactly one
    // loop of it.
    mixer->addSound(std::make_shared<SyntheticSoundLoader>(L"Music", 4000));
    return mixer;
}

/// The effect voices playing, by sound name.
std::vector<std::wstring> playingNames(const GenericFileSounder& mixer) {
    std::vector<std::wstring> names;
    for (int i = 0; i < sound::kVoiceCount; ++i) {
        // The music voice is skipped, so the counts and name lists in the tests cover effect
        // voices only.
        if (mixer.getVoice(i).isActive() && i != mixer.getMusicVoice()) names.push_back(mixer.getVoice(i).getName());
    }
    return names;
}

/// Left and right of the first mixed frame of a single voice playing a constant tone.
std::pair<float, float> firstFrame(GenericFileSounder& mixer) {
    std::vector<float> out(2);
    // With a null input and one frame, out receives a single interleaved left and right pair.
    mixer.process(nullptr, out.data(), 1);
    return {out[0], out[1]};
}

struct Layer {
    Layer() {
        effects.setMixer(mixer);
        // Width 1000 is the span used for panning: x 0 is the left edge, 500 the middle and 1000
        // the right edge, as the panning test relies on.
        effects.setWidth(1000.0f);
    }
    // Declared before effects, so it is initialised first and already exists when the constructor
    // body passes it to setMixer.
    std::shared_ptr<GenericFileSounder> mixer = effectMixer();
    sfx::SoundEffects effects;
};

} // namespace

TEST(SoundEffects, ABurstOfIdenticalRequestsInOneUpdatePlaysOneVoice) {
    Layer layer;
    // Forty WallHit requests at different x in one update must merge into one voice; the TankHit
    // shows that a different effect is still kept.
    for (int i = 0; i < 40; ++i) layer.effects.request(Effect::WallHit, 100.0f + i);
    layer.effects.request(Effect::TankHit, 500.0f);
    layer.effects.flush();
    EXPECT_EQ(layer.effects.voicesStarted(), 2);
    std::vector<std::wstring> names = playingNames(*layer.mixer);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"TankHit", L"WallHit"}));
}

TEST(SoundEffects, NeverPlaysMoreThanTheCapAndLetsTheLoudestThrough) {
    Layer layer;
    // Every effect at once, update after update: the cap holds and the big events win the voices.
    for (int update = 0; update < 5; ++update) {
        // Effect e is requested at x = 10e, so every effect from 0 to kEffectCount-1 competes for
        // voices in each flush.
        for (int e = 0; e < sfx::kEffectCount; ++e) layer.effects.request(static_cast<Effect>(e), 10.0f * e);
        layer.effects.flush();
        EXPECT_LE(static_cast<int>(playingNames(*layer.mixer).size()), sfx::SoundEffects::kMaxVoices);
    }
    const std::vector<std::wstring> names = playingNames(*layer.mixer);
    // Under the cap, TankDestroyed must hold a voice while Hover must be among the effects
    // dropped.
    EXPECT_NE(std::find(names.begin(), names.end(), L"TankDestroyed"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), L"Hover"), names.end());
}

TEST(SoundEffects, PansByPositionAcrossTheArenaButNeverHard) {
    struct Case {
        float x;
        bool louderLeft, louderRight;
    };
    for (const Case& c : {Case{0.0f, true, false}, Case{500.0f, false, false}, Case{1000.0f, false, true}}) {
        Layer layer;
        layer.effects.request(Effect::Click, c.x);
        layer.effects.flush();
        const auto [left, right] = firstFrame(*layer.mixer);
        // The synthetic sound's right channel is the left one negated.
        EXPECT_EQ(std::fabs(left) > std::fabs(right), c.louderLeft) << c.x;
        EXPECT_EQ(std::fabs(right) > std::fabs(left), c.louderRight) << c.x;
        // Neither channel reaches zero, even at x 0 or x 1000, so the pan is never hard.
        EXPECT_GT(std::fabs(left), 0.0f) << c.x;
        EXPECT_GT(std::fabs(right), 0.0f) << c.x;
    }
}

TEST(SoundEffects, OffOrWithoutAMixerPlaysNothing) {
    Layer layer;
    layer.effects.setEnabled(false);
    layer.effects.request(Effect::TankDestroyed, 10.0f);
    layer.effects.flush();
    EXPECT_TRUE(playingNames(*layer.mixer).empty());

    // A SoundEffects that never received setMixer still takes requests and flushes, and starts no
    // voice.
    sfx::SoundEffects unplugged;
    unplugged.request(Effect::TankDestroyed, 10.0f);
    unplugged.flush();
    EXPECT_EQ(unplugged.voicesStarted(), 0);
}

TEST(SoundEffects, LoudEffectsDuckTheMusicForAMoment) {
    Layer layer;
    layer.mixer->playMusic(L"Music");
    std::vector<float> out(2 * 100000);
    // 100000 frames give the music's fade-in time to finish before the baseline level is taken.
    layer.mixer->process(nullptr, out.data(), 100000); // the music fades all the way in
    const int music = layer.mixer->getMusicVoice();
    // The music's loudness over one whole loop (4000 frames), once effects and level glides are over.
    auto musicLevel = [&] {
        // These 2000 frames are discarded; out is overwritten by the next pass, so only the 4000
        // frames after them are summed.
        layer.mixer->process(nullptr, out.data(), 2000);
        layer.mixer->process(nullptr, out.data(), 4000);
        double sum = 0.0;
        for (int i = 0; i < 2 * 4000; ++i) sum += std::fabs(out[static_cast<size_t>(i)]);
        return sum;
    };
    const double full = musicLevel();
    layer.effects.request(Effect::TankDestroyed, 500.0f);
    layer.effects.flush();
    // Just after a loud effect, the ratio of the loop's sum to the undisturbed sum must equal
    // kDuckedMusicLevel within 0.01.
    EXPECT_NEAR(musicLevel() / full, sfx::SoundEffects::kDuckedMusicLevel, 0.01);
    // kDuckUpdates flushes with no requests let the duck run out. The music then returns to full
    // level and stays on the same voice.
    for (int i = 0; i < sfx::SoundEffects::kDuckUpdates; ++i) layer.effects.flush();
    EXPECT_NEAR(musicLevel() / full, 1.0, 0.01);
    EXPECT_EQ(layer.mixer->getMusicVoice(), music);
}

TEST(SoundEffects, ARepeatedEffectWaitsForItsGap) {
    Layer layer;
    int played = 0;
    for (int update = 0; update < 20; ++update) {
        const int before = layer.effects.voicesStarted();
        layer.effects.request(Effect::TankHit, 100.0f);
        layer.effects.flush();
        played += layer.effects.voicesStarted() - before;
    }
    const int gap = sfx::SoundEffects::styleOf(Effect::TankHit).gapUpdates;
    // With a request every update, TankHit starts on updates 0, gap, 2·gap and so on. For example,
    // a gap of 6 gives updates 0, 6, 12 and 18, which is 4 = (20 + 5) / 6.
    EXPECT_EQ(played, (20 + gap - 1) / gap);
}

TEST(GenericFileSounderLimiter, AFullMixNeverReachesFullScaleAndQuietOutputPassesUnchanged) {
    auto mixer = std::make_shared<GenericFileSounder>(false);
    mixer->addSound(std::make_shared<SyntheticSoundLoader>(L"tone", 80000));
    // 128 voices of a ramp reaching 0.3: a raw sum of 19, far past full scale.
    for (int i = 0; i < sound::kVoiceCount; ++i) mixer->playSound(L"tone", false);
    std::vector<float> out(2 * 80000);
    mixer->process(nullptr, out.data(), 80000);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 1.0f);
    // The peak is above the knee, so the limiter shapes the loud mix rather than holding it at the
    // knee.
    EXPECT_GT(peak, sound::kLimiterKnee);
    // One voice stays under the knee and is mixed exactly.
    auto quiet = std::make_shared<GenericFileSounder>(false);
    quiet->addSound(std::make_shared<SyntheticSoundLoader>(L"tone", 80000));
    quiet->playSound(L"tone", false);
    quiet->process(nullptr, out.data(), 80000);
    // Index 2·79999 is the left sample of the last frame. It equals the source sample times the
    // fixed mix gain, so output below the knee passes exactly.
    EXPECT_EQ(out[2 * 79999], sound::kMixGain * SyntheticSoundLoader::left(79999));
}

// The play state's events reach the effect layer; with effects off, or with a different
// mixer, the match itself runs exactly the same.
TEST(GameEvents, AMatchPlaysItsEventsAndTheirSoundsNeverChangeTheMatch) {
    struct Run {
        bool mixer, effectsOn;
    };
    std::vector<std::uint64_t> hashes;
    std::vector<int> started;
    // Three runs share seed 5 and the same inputs: no mixer, a mixer with effects on, and a mixer
    // with effects off.
    for (const Run& run : {Run{false, true}, Run{true, true}, Run{true, false}}) {
        auto data = std::make_shared<RumblorGlobalData>();
        data->setNumPlayers(2);
        data->setMusicOn(false);
        data->setEffectsOn(run.effectsOn);
        data->setPickupGeneratorName(L"OriginalGenerator");
        data->countdown = false; // the events of the play itself
        FakeApplication application(data);
        // January keeps snowfall off in every run, as the snowfall test shows only December turns
        // it on.
        Snowfall::setMonthSource(+[] { return 1; });
        data->matchSeed = 5;
        auto mixer = run.mixer ? effectMixer() : nullptr;
        GamePlayState state(&application, mixer);
        // Both fire controls are pressed once and never released, so player 1 shoots and lays a
        // mine during the 240 updates.
        state.keyPressed(L"P1Primary", L"", 0);
        state.keyPressed(L"P1Secondary", L"", 0);
        for (int i = 0; i < 240; ++i) state.update();
        // Folds each tank's x and armour, rounded to thousandths, together with the bullet count
        // and the world's random counter, into one 64-bit value by xor then multiply. Any
        // difference in play between the runs changes the result.
        std::uint64_t hash = 1469598103934665603ull;
        for (const auto& tank : state.world().tanks) {
            hash = (hash ^ static_cast<std::uint64_t>(std::lround(tank->x * 1000.0f))) * 1099511628211ull;
            hash = (hash ^ static_cast<std::uint64_t>(std::lround(tank->armour * 1000.0f))) * 1099511628211ull;
        }
        hash = (hash ^ static_cast<std::uint64_t>(state.world().bullets.size())) * 1099511628211ull;
        hash = (hash ^ static_cast<std::uint64_t>(state.world().getRandomCounter())) * 1099511628211ull;
        hashes.push_back(hash);
        started.push_back(state.getSoundEffects().voicesStarted());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_EQ(hashes[0], hashes[2]);
    // Only the run with a mixer and effects on starts voices; the run with effects off starts
    // none, yet all three hashes match.
    EXPECT_GT(started[1], 3); // shots, the mine laid and armed, pickups appearing
    EXPECT_EQ(started[2], 0);
}
