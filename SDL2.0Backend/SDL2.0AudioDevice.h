#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "sound/AudioDevice.h"

// Sound output through SDL's audio subsystem, in signed 16-bit samples. The mixer's
// stereo floats are mapped onto whatever channel count SDL grants.
class SDL2_0AudioDevice : public AudioDevice {
public:
    ~SDL2_0AudioDevice() override;

    void setCallback(AudioDeviceCallback* newCallback) override { callback = newCallback; }
    void setNumChannels(int inputs, int outputs) override;
    void setSampleRate(double rate) override { sampleRate = rate; }
    void setApi(const std::wstring&) override {}
    void setDevices(const std::wstring&, const std::wstring&) override {}
    bool start() override;
    void stop() override;
    int getNumInputChannels() override { return numInputs; }
    int getNumOutputChannels() override { return numOutputs; }
    double getSampleRate() override { return sampleRate; }
    std::wstring getApiName() override { return L"SDL 2.0"; }
    std::vector<std::wstring> getApiNames() override { return {L"SDL 2.0"}; }
    std::vector<std::wstring> getInputDeviceNames() override { return {L"SDL Input"}; }
    std::vector<std::wstring> getOutputDeviceNames() override { return {L"SDL Output"}; }
    int getInputDeviceChannels(int) override { return 2; }
    int getOutputDeviceChannels(int) override { return 2; }

    /// A mixer float as a 16-bit sample: clamped to [-1, 1], scaled by 32767 and truncated.
    static std::int16_t toSample(float value);
    /// Fills `frames` frames of `channels` interleaved samples through the callback,
    /// which always writes stereo into `scratch` (2 floats per frame, `scratchFrames` frames at most).
    static void fill(AudioDeviceCallback* callback, std::int16_t* samples, int frames, int channels, float* scratch,
                     int scratchFrames);

    /// How devices are opened: SDL_OpenAudioDevice, or a test's stand-in for a device SDL cannot fake.
    using OpenFunction = SDL_AudioDeviceID (*)(const char* name, int isCapture, const SDL_AudioSpec* desired,
                                               SDL_AudioSpec* obtained, int allowedChanges);
    static void setOpenFunction(OpenFunction open) { openDevice = open ? open : &SDL_OpenAudioDevice; }

private:
    static void SDLCALL audioCallback(void* userData, Uint8* stream, int length);

    AudioDeviceCallback* callback = nullptr;
    int numInputs = 0;
    int numOutputs = 2;
    double sampleRate = 44100.0;
    SDL_AudioDeviceID device = 0;
    bool running = false;
    std::vector<float> scratch;
    int scratchFrames = 0;
    static inline OpenFunction openDevice = &SDL_OpenAudioDevice;
};
