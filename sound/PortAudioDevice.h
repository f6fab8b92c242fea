#pragma once

#include <portaudio.h>

#include <string>
#include <vector>

#include "sound/AudioDevice.h"

// Sound output through PortAudio, on a host API chosen by name (ALSA, JACK, OSS, ...),
// as a 32-bit float stream whose callback asks the registered callback for each buffer.
class PortAudioDevice : public AudioDevice {
public:
    PortAudioDevice();
    ~PortAudioDevice() override;
    PortAudioDevice(const PortAudioDevice&) = delete;
    PortAudioDevice& operator=(const PortAudioDevice&) = delete;

    void setCallback(AudioDeviceCallback* newCallback) override { callback = newCallback; }
    void setNumChannels(int inputs, int outputs) override;
    void setSampleRate(double rate) override { sampleRate = rate; }
    /// Maps the name to a host API (unknown names to DirectSound) and lists its devices.
    void setApi(const std::wstring& name) override;
    void setDevices(const std::wstring& inputName, const std::wstring& outputName) override;
    bool start() override;
    void stop() override;
    int getNumInputChannels() override { return numInputs; }
    int getNumOutputChannels() override { return numOutputs; }
    double getSampleRate() override { return sampleRate; }
    std::wstring getApiName() override { return apiName; }
    std::vector<std::wstring> getApiNames() override { return apiNames; }
    std::vector<std::wstring> getInputDeviceNames() override { return inputNames; }
    std::vector<std::wstring> getOutputDeviceNames() override { return outputNames; }
    int getInputDeviceChannels(int index) override;
    int getOutputDeviceChannels(int index) override;

private:
    static int streamCallback(const void* input, void* output, unsigned long frameCount,
                              const PaStreamCallbackTimeInfo* timeInfo, PaStreamCallbackFlags flags, void* userData);
    void logApiInUse() const;
    PaDeviceIndex findDevice(const std::wstring& name, bool input) const;

    AudioDeviceCallback* callback = nullptr;
    int numInputs = 0;
    int numOutputs = 2;
    double sampleRate = 44100.0;
    bool initialised = false;
    PaHostApiTypeId apiType = paDirectSound;
    std::wstring apiName;
    std::vector<std::wstring> apiNames;
    std::wstring inputDeviceName = L"Default";
    std::wstring outputDeviceName = L"Default";
    std::vector<std::wstring> inputNames, outputNames;
    std::vector<int> inputChannels, outputChannels;
    PaStream* stream = nullptr;
    // The mixer writes stereo; other output layouts go through this buffer, sized at start.
    std::vector<float> stereo;
};
