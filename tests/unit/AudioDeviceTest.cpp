#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SDL2.0Backend/SDL2.0AudioDevice.h"
#include "helper/DebugLog.h"
#include "sound/PortAudioDevice.h"
#include "tests/support/TempFolder.h"

namespace {

/// Writes one fixed stereo frame everywhere and counts its calls.
struct ConstantSource : AudioDeviceCallback {
    ConstantSource(float l, float r) : left(l), right(r) {}
    void processAudio(float*, float* outputs, unsigned long frameCount) override {
        for (unsigned long f = 0; f < frameCount; ++f) outputs[2 * f] = left, outputs[2 * f + 1] = right;
        calls.fetch_add(1);
    }
    float left, right;
    std::atomic<int> calls{0};
};

std::vector<std::wstring> loggedEntries;
void collectEntry(const std::wstring& entry) {
    loggedEntries.push_back(entry);
}

} // namespace

TEST(SDL2_0AudioDevice, ClampsAndTruncatesMixerFloatsTo16Bits) {
    const std::pair<float, std::int16_t> cases[] = {{1.5f, 32767}, {-1.5f, -32767}, {1.0f, 32767},  {0.0f, 0},
                                                    {0.5f, 16383}, {-0.25f, -8191}, {-1.0f, -32767}};
    for (auto [value, sample] : cases) EXPECT_EQ(SDL2_0AudioDevice::toSample(value), sample) << value;
}

TEST(SDL2_0AudioDevice, MapsTheMixersStereoOntoTheGrantedChannels) {
    ConstantSource source(0.5f, -0.25f);
    std::vector<float> scratch(2 * 3);
    struct Case {
        int channels;
        std::vector<std::int16_t> frame;
    };
    const Case cases[] = {{2, {16383, -8191}}, {1, {4095}}, {4, {16383, -8191, 0, 0}}};
    for (const Case& c : cases) {
        std::vector<std::int16_t> samples(size_t(7 * c.channels), 1234); // 7 frames: three calls of at most 3
        source.calls = 0;
        SDL2_0AudioDevice::fill(&source, samples.data(), 7, c.channels, scratch.data(), 3);
        EXPECT_EQ(source.calls.load(), 3);
        for (int f = 0; f < 7; ++f)
            for (int ch = 0; ch < c.channels; ++ch)
                ASSERT_EQ(samples[size_t(f * c.channels + ch)], c.frame[size_t(ch)]) << c.channels << " channels";
    }
}

// SDL's "disk" driver writes what the device hands it to a file.
TEST(SDL2_0AudioDevice, WritesTheMixerOutputThroughSdlAndRefusesASecondStart) {
    TempFolder temp;
    const std::string file = temp.file("out.raw");
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    {
        ConstantSource source(1.5f, -1.5f);
        SDL2_0AudioDevice device;
        device.setCallback(&source);
        ASSERT_TRUE(device.start());
        EXPECT_FALSE(device.start());
        EXPECT_EQ(device.getNumOutputChannels(), 2);
        EXPECT_EQ(device.getSampleRate(), 44100.0);
        for (int i = 0; i < 200 && source.calls.load() < 3; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device.stop();
        EXPECT_GE(source.calls.load(), 3) << "the first stream kept running";
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "", 1);

    // SDL writes silence before the device is unpaused and may write more between the pause and
    // the close; every frame between the first and the last sound is the clamped source.
    std::string bytes = TempFolder::read(file);
    auto sample = [&](size_t at) { return std::int16_t(std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8)); };
    auto silent = [&](size_t at) { return sample(at) == 0 && sample(at + 2) == 0; };
    size_t first = 0, end = bytes.size() / 4 * 4;
    while (first < end && silent(first)) first += 4;
    while (end > first && silent(end - 4)) end -= 4;
    for (size_t i = first; i < end; i += 4) {
        ASSERT_EQ(sample(i), 32767) << i;
        ASSERT_EQ(sample(i + 2), -32767) << i;
    }
    EXPECT_GE((end - first) / 4, 3u * 4096);
}

// A device that runs at 48000 Hz only, as SDL presents it: it reports that rate when a change
// is allowed, and otherwise converts, so the caller keeps the rate it asked for. No real device
// opens (SDL ignores the made-up id when the device is paused and closed).
SDL_AudioDeviceID open48kOnly(const char*, int, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained, int allowed) {
    *obtained = *desired;
    if (allowed & SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) obtained->freq = 48000;
    return 4242;
}

TEST(SDL2_0AudioDevice, KeepsTheMixersRateOnADeviceThatRunsAt48kHz) {
    SDL2_0AudioDevice::setOpenFunction(&open48kOnly);
    {
        SDL2_0AudioDevice device;
        EXPECT_TRUE(device.start());
        // The music is decoded at 44100 Hz: a device rate of 48000 would play it 9 % fast.
        EXPECT_EQ(device.getSampleRate(), 44100.0);
        device.stop();
    }
    SDL2_0AudioDevice::setOpenFunction(nullptr);
}

TEST(PortAudioDevice, MapsApiNamesToHostApisAndLogsWhatItChose) {
    PortAudioDevice device;
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"WDM", L"Windows WDM-KS"},
        {L"Windows WDM-KS", L"Windows WDM-KS"},
        {L"ALSA", L"ALSA"},
        {L"JACK", L"JACK Audio Connection Kit"},
        {L"CoreAudio", L"Core Audio"},
        {L"OSS", L"OSS"},
        {L"WASAPI", L"Windows WASAPI"},
        {L"", L"Windows DirectSound"},
        {L"alsa", L"Windows DirectSound"},
    };
    for (auto [name, stored] : cases) {
        device.setApi(name);
        EXPECT_EQ(device.getApiName(), stored) << name;
    }

    loggedEntries.clear();
    DebugLog::instance().setListener(collectEntry);
    device.setApi(L"MME"); // a Windows API, never present here
    bool started = device.start();
    DebugLog::instance().setListener(nullptr);
    EXPECT_FALSE(started);
    ASSERT_EQ(loggedEntries.size(), 2u);
    EXPECT_EQ(loggedEntries[0].find(L"PortAudioDevice: API set to MME\n"), 0u);
    EXPECT_EQ(loggedEntries[1].find(L"PortAudioDevice: Unable to set\tAPI to MME\n"), 0u);
}

TEST(PortAudioDevice, AnUnknownNameIsLoggedAsGivenWithTheHostApisThatExist) {
    PortAudioDevice device;
    loggedEntries.clear();
    DebugLog::instance().setListener(collectEntry);
    device.setApi(L"alsa");
    DebugLog::instance().setListener(nullptr);
    ASSERT_FALSE(loggedEntries.empty());
    EXPECT_EQ(loggedEntries[0].find(L"PortAudioDevice: Unknown audio API \"alsa\"; host APIs here: "), 0u)
        << std::string(loggedEntries[0].begin(), loggedEntries[0].end());
    for (const std::wstring& api : device.getApiNames())
        EXPECT_NE(loggedEntries[0].find(api), std::wstring::npos) << std::string(api.begin(), api.end());
}
