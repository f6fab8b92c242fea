// A scripted match with the music off, heard through SDL's "disk" audio driver at its own real-time
// pace: the generated sound effects play at the moments of the shots, hits, mines and the destroyed
// tank and not between them; with effects off the file stays silent; nothing reaches full scale.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0AudioDevice.h"
#include "helper/FilePath.h"
#include "sound/GenericFileSounder.h"
#include "sound/VorbisfileLoader.h"
#include "src/game/Mine.h"
#include "src/game/Tank.h"
#include "tests/support/CountingMixer.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kFramesPerUpdate = 735; // 44100 / 60

std::shared_ptr<SoundFileLoader> generated(const std::wstring& name) {
    // The tests sit in build/tests; the program and its sounds in build/game.
    const FilePath sounds = FilePath::getExecutableDirectory().getParent().append(L"game").append(L"sounds");
    return VorbisfileLoader::getCreator()->create(sounds.append(name + L".ogg"));
}

struct Heard {
    std::vector<std::int16_t> samples;            ///< interleaved stereo, as the driver wrote it
    std::vector<std::int64_t> eventFrames;        ///< mixer frame count when each update started effect voices
    std::vector<std::int64_t> quietFrom, quietTo; ///< stretches with no effect sounding, in mixer frames
    std::int64_t leadIn = 0;                      ///< frames the driver wrote before the mixer's first
};

/// Plays `updates` updates of a two-player match in step with the device; step(u) runs before update u.
Heard play(bool effectsOn, int updates, void (*script)(GamePlayState&, int)) {
    TempFolder temp;
    const std::string file = temp.file("out.raw");
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Heard heard;
    {
        CountingMixer sound;
        for (const char* name : sfx::kEffectNames)
            sound.mixer->addSound(generated(std::wstring(name, name + std::strlen(name))));
        MatchFixture match(2, 3);
        match.data->setEffectsOn(effectsOn);
        auto state = std::make_shared<GamePlayState>(match.application.get(), sound.mixer);
        SDL2_0AudioDevice device;
        device.setCallback(&sound);
        EXPECT_TRUE(device.start());
        std::int64_t lastEventEnd = 0;
        for (int u = 0; u < updates; ++u) {
            // The match keeps the device's pace: update u once u updates' worth of audio has been asked for.
            sound.waitForFrames(std::int64_t(u) * kFramesPerUpdate);
            script(*state, u);
            const int before = state->getSoundEffects().voicesStarted();
            const std::int64_t now = sound.frames.load();
            state->update();
            if (state->getSoundEffects().voicesStarted() > before) {
                if (!heard.eventFrames.empty() || now > 0) {
                    heard.quietFrom.push_back(lastEventEnd);
                    heard.quietTo.push_back(now);
                }
                heard.eventFrames.push_back(now);
                // The effects of this script last 1.3 s at most; a voice starts in the buffer after the update.
                lastEventEnd = now + 14 * 44100 / 10 + 2 * 4096;
            }
        }
        device.stop();
        const std::string bytes = TempFolder::read(file);
        heard.samples.resize(bytes.size() / 2);
        std::memcpy(heard.samples.data(), bytes.data(), heard.samples.size() * 2);
        heard.leadIn = static_cast<std::int64_t>(heard.samples.size() / 2) - sound.frames.load();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
    return heard;
}

/// The loudest sample between two mixer frames (clipped to the file).
int loudest(const Heard& heard, std::int64_t from, std::int64_t to) {
    const std::int64_t total = static_cast<std::int64_t>(heard.samples.size() / 2);
    from = std::clamp<std::int64_t>(from + heard.leadIn, 0, total);
    to = std::clamp<std::int64_t>(to + heard.leadIn, 0, total);
    int peak = 0;
    for (std::int64_t f = from; f < to; ++f) {
        peak = std::max({peak, std::abs(int(heard.samples[2 * f])), std::abs(int(heard.samples[2 * f + 1]))});
    }
    return peak;
}

/// Two tanks facing each other across open floor: player 1 shoots player 2, lays a mine that
/// arms and that player 2 is later put on, and finally destroys player 2. Two seconds between.
void script(GamePlayState& state, int u) {
    Tank& shooter = *state.world().tanks[0];
    Tank& target = *state.world().tanks[1];
    if (u == 0) {
        // In the open middle of the arena, the shooter's barrel pointing down at the target.
        shooter.x = 640.0f, shooter.y = 300.0f, shooter.angle = 0.0f;
        target.x = 640.0f, target.y = 400.0f;
    }
    if (u < 539) target.armour = std::max(target.armour, 0.5f); // alive until the end
    if (u == 60 || u == 540) state.keyPressed(L"P1Primary", L"", 0);
    if (u == 61 || u == 541) state.keyReleased(L"P1Primary", L"", 0);
    if (u == 180) state.keyPressed(L"P1Secondary", L"", 0);
    if (u == 181) {
        state.keyReleased(L"P1Secondary", L"", 0);
        shooter.x = 1000.0f; // off the mine before it arms, 120 updates after it was laid
    }
    if (u == 420) target.x = 640.0f, target.y = 300.0f; // onto the armed mine
    if (u == 539) {
        shooter.x = 640.0f, shooter.y = 300.0f, shooter.angle = 0.0f;
        target.x = 640.0f, target.y = 400.0f;
        target.armour = 0.001f; // the next hit destroys it
    }
}

} // namespace

TEST(EffectsOnDisk, AScriptedMatchSoundsAtItsEventsAndIsSilentBetween) {
    const Heard heard = play(true, 660, script);
    ASSERT_GE(heard.eventFrames.size(), 5u) << "shot, hit, mine laid, mine armed, explosion, destruction";
    for (std::int64_t at : heard.eventFrames) {
        EXPECT_GT(loudest(heard, at, at + 3 * 4096), 300) << "no sound after the event at frame " << at;
    }
    int quietStretches = 0;
    for (size_t i = 0; i < heard.quietFrom.size(); ++i) {
        if (heard.quietTo[i] - heard.quietFrom[i] < 4096) continue;
        ++quietStretches;
        EXPECT_EQ(loudest(heard, heard.quietFrom[i], heard.quietTo[i]), 0)
            << "sound between frames " << heard.quietFrom[i] << " and " << heard.quietTo[i];
    }
    // Before the shot, and before the mine is laid, armed, exploded and the tank destroyed.
    EXPECT_GE(quietStretches, 4);
    EXPECT_LT(loudest(heard, 0, 1LL << 40), 32767) << "a sample at full scale";
}

TEST(EffectsOnDisk, WithEffectsOffTheSameMatchIsSilent) {
    const Heard heard = play(false, 480, script);
    EXPECT_TRUE(heard.eventFrames.empty());
    EXPECT_GT(heard.samples.size(), 2u * 400 * kFramesPerUpdate);
    EXPECT_EQ(loudest(heard, 0, 1LL << 40), 0);
}
