#pragma once

#include <string>
#include <vector>

/// Told by an audio device, on the device's own thread, to fill each buffer.
class AudioDeviceCallback {
public:
    virtual ~AudioDeviceCallback() = default;
    /// Fills frameCount interleaved float frames at outputs; must neither block nor allocate.
    virtual void processAudio(float* inputs, float* outputs, unsigned long frameCount) = 0;
};

// The sound card behind one interface: configured on the main thread while no
// stream runs, then started once; its thread asks the callback for every buffer.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// The callback is not owned.
    virtual void setCallback(AudioDeviceCallback* callback) = 0;
    virtual void setNumChannels(int inputs, int outputs) = 0;
    virtual void setSampleRate(double rate) = 0;
    /// Chooses the host API by name where the device offers several.
    virtual void setApi(const std::wstring& name) = 0;
    /// Chooses devices by name; "Default" takes the API's default device.
    virtual void setDevices(const std::wstring& inputName, const std::wstring& outputName) = 0;
    /// Opens and starts the stream; false (and logged) on failure or when already running.
    virtual bool start() = 0;
    /// Stops and closes the stream if one runs.
    virtual void stop() = 0;
    virtual int getNumInputChannels() = 0;
    virtual int getNumOutputChannels() = 0;
    virtual double getSampleRate() = 0;
    virtual std::wstring getApiName() = 0;
    /// The host APIs that have devices.
    virtual std::vector<std::wstring> getApiNames() = 0;
    virtual std::vector<std::wstring> getInputDeviceNames() = 0;
    virtual std::vector<std::wstring> getOutputDeviceNames() = 0;
    /// The most channels the device with that index in the list offers.
    virtual int getInputDeviceChannels(int index) = 0;
    virtual int getOutputDeviceChannels(int index) = 0;
};
