// The sound of a saturated arena (450 bullets, 256 mines, 200 shockwaves, every tank firing
// and turning, tanks dying and respawning) with the music playing: each update's sound effects
// go through the effect layer into the mixer, and the mixer renders that update's 1/60 s.
// Reported per ten seconds of audio: the mixer's processor time as a share of real time
// ("mixer_share", 0.02 is 2 % of a core), the highest output sample ("peak", 1 is full scale)
// and the effect voices started. Needs the generated sounds in build/game/sounds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "helper/FilePath.h"
#include "sound/GenericFileSounder.h"
#include "sound/VorbisfileLoader.h"
#include "src/game/Tank.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/SaturatedArena.h"

namespace {

constexpr int kUpdates = 600;         // ten seconds
constexpr int kFramesPerUpdate = 735; // 44100 / 60

std::shared_ptr<GenericFileSounder> loadedMixer() {
    auto mixer = std::make_shared<GenericFileSounder>(false);
    const FilePath sounds = FilePath::getExecutableDirectory().getParent().append(L"game").append(L"sounds");
    mixer->addSound(VorbisfileLoader::getCreator()->create(sounds.append(L"Music.ogg")));
    for (const char* name : sfx::kEffectNames) {
        const std::wstring file = std::wstring(name, name + std::strlen(name)) + L".ogg";
        mixer->addSound(VorbisfileLoader::getCreator()->create(sounds.append(file)));
    }
    return mixer;
}

void BM_SaturatedArenaSound(benchmark::State& state) {
    auto mixer = loadedMixer();
    if (!mixer->isInMemory(L"TankDestroyed")) {
        state.SkipWithError("no generated sounds beside the program: build sfx_ogg first");
        return;
    }
    MatchFixture match(4, 11);
    // The fixture's match has no mixer: a second one on the same data plays into ours.
    match.data->setMusicOn(true);
    auto play = std::make_shared<GamePlayState>(match.application.get(), mixer);
    for (size_t i = 0; i < play->world().tanks.size(); ++i) {
        const std::wstring player = L"P" + std::to_wstring(i + 1);
        play->keyPressed(player + L"Primary", L"", 0);
        play->keyPressed(player + L"Secondary", L"", 0);
        play->keyPressed(player + (i % 2 ? L"Left" : L"Right"), L"", 0);
    }
    std::vector<float> out(2 * kFramesPerUpdate);
    int phase = 0;
    float peak = 0.0f;
    for (auto _ : state) {
        double spent = 0.0;
        const int startedBefore = play->getSoundEffects().voicesStarted();
        for (int u = 0; u < kUpdates; ++u) {
            // Keep the tanks alive, but let two fall on the way so the loud sounds come too.
            for (size_t t = 0; t < play->world().tanks.size(); ++t) {
                Tank& tank = *play->world().tanks[t];
                const bool falls = u % 180 == 90 && t == static_cast<size_t>(u / 180) && t < 2;
                if (!tank.isDead()) tank.armour = falls ? 0.001f : 1.0f;
            }
            saturate(*play, phase);
            play->update();
            const std::clock_t begin = std::clock();
            mixer->process(nullptr, out.data(), kFramesPerUpdate);
            spent += double(std::clock() - begin) / CLOCKS_PER_SEC;
            for (float v : out) peak = std::max(peak, std::fabs(v));
            mixer->refillVoices();
        }
        state.SetIterationTime(spent);
        state.counters["mixer_share"] = spent / (double(kUpdates) / 60.0);
        state.counters["peak"] = peak;
        state.counters["voices_started"] = play->getSoundEffects().voicesStarted() - startedBefore;
    }
}

} // namespace

BENCHMARK(BM_SaturatedArenaSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
