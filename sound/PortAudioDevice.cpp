/*
 * Sends sound through PortAudio: the constructor initialises the library, lists the host APIs that
 * have devices and selects DirectSound through setApi, which maps a name to a host API and
 * rebuilds its device lists. The setters only store settings, so they must come before start,
 * which turns device names into indices, checks the sample rate and opens a 32-bit float stream
 * with streamCallback and this object as its user data. On the stream's thread, streamCallback
 * clears each buffer and asks the registered callback to fill it, going through the stereo scratch
 * buffer when the output is not two channels. stop closes the stream; the destructor stops and
 * then shuts the library down.
 */
#include "sound/PortAudioDevice.h"

#include <algorithm>
#include <cstring>

#include "helper/DebugLog.h"
#include "helper/UTF8File.h"

namespace {
const wchar_t* const kSource = L"sound/PortAudioDevice.cpp";
// Frames per request to the mixer when the output is not stereo: a 10000-frame buffer is served as
// 4096, 4096 and 1808 frames.
constexpr int kStereoScratchFrames = 4096;

// One accepted spelling, the host API it selects, and the name apiName then reports and the logs
// show.
struct ApiName {
    const wchar_t* name;
    PaHostApiTypeId type;
    const wchar_t* storedName;
};
// Every name --audio-api accepts; anything else means DirectSound.
const ApiName kApiNames[] = {
    {L"DirectSound", paDirectSound, L"Windows DirectSound"},
    {L"Windows DirectSound", paDirectSound, L"Windows DirectSound"},
    {L"ASIO", paASIO, L"ASIO"},
    {L"MME", paMME, L"MME"},
    {L"WDM", paWDMKS, L"Windows WDM-KS"},
    {L"Windows WDM-KS", paWDMKS, L"Windows WDM-KS"},
    {L"WASAPI", paWASAPI, L"Windows WASAPI"},
    {L"Windows WASAPI", paWASAPI, L"Windows WASAPI"},
    {L"ALSA", paALSA, L"ALSA"},
    {L"JACK", paJACK, L"JACK Audio Connection Kit"},
    {L"JACK Audio Connection Kit", paJACK, L"JACK Audio Connection Kit"},
    {L"OSS", paOSS, L"OSS"},
    {L"CoreAudio", paCoreAudio, L"Core Audio"},
    {L"Core Audio", paCoreAudio, L"Core Audio"},
};

// A null or empty string gives an empty result without calling the converter.
std::wstring wide(const char* text) {
    std::wstring result;
    if (text && *text) UTF8File::charToWstring(text, result);
    return result;
}

// Device names from PortAudio are char strings, so findDevice compares names in this form.
std::string utf8(const std::wstring& text) {
    std::string result;
    if (!text.empty()) UTF8File::wstringToChar(text, result);
    return result;
}
} // namespace

PortAudioDevice::PortAudioDevice() {
    // On failure initialised stays false: no API or device lists are built, start always returns
    // false and the destructor skips Pa_Terminate.
    if (Pa_Initialize() != paNoError) {
        DEBUG_LOG(kSource, 66, L"PortAudioDevice Error: Could not initialise.");
        return;
    }
    initialised = true;
    // Host APIs without devices are left out of apiNames.
    for (PaHostApiIndex i = 0; i < Pa_GetHostApiCount(); ++i) {
        const PaHostApiInfo* info = Pa_GetHostApiInfo(i);
        if (info && info->deviceCount > 0) apiNames.push_back(wide(info->name));
    }
    // Builds the device lists for the default API, so they exist even if setApi is never called.
    setApi(L"DirectSound");
}

PortAudioDevice::~PortAudioDevice() {
    // The stream must be closed before PortAudio is terminated.
    stop();
    if (initialised) Pa_Terminate();
}

void PortAudioDevice::setNumChannels(int inputs, int outputs) {
    numInputs = inputs;
    numOutputs = outputs;
}

void PortAudioDevice::setDevices(const std::wstring& inputName, const std::wstring& outputName) {
    inputDeviceName = inputName;
    outputDeviceName = outputName;
}

void PortAudioDevice::setApi(const std::wstring& name) {
    // Set before the search so that an unmatched name ends on DirectSound.
    apiType = paDirectSound;
    apiName = L"Windows DirectSound";
    bool known = false;
    for (const ApiName& entry : kApiNames) {
        // Exact, case-sensitive match against the spellings in kApiNames.
        if (name == entry.name) {
            apiType = entry.type;
            apiName = entry.storedName;
            known = true;
            break;
        }
    }
    if (!known) {
        // Naming the fallback alone hides the typing error: say what was asked and what there is.
        std::wstring available;
        for (const std::wstring& api : apiNames) available += (available.empty() ? L"" : L", ") + api;
        DEBUG_LOG(kSource, 172,
                  L"PortAudioDevice: Unknown audio API \"" << name << L"\"; host APIs here: "
                                                           << (available.empty() ? L"none" : available));
    }
    DEBUG_LOG(kSource, 175, L"PortAudioDevice: API set to " << apiName);
    // When PortAudio is not initialised or this host API is absent here, apiType and apiName have
    // already changed but the device lists keep their previous contents.
    PaHostApiIndex api = initialised ? Pa_HostApiTypeIdToHostApiIndex(apiType) : -1;
    if (api < 0) {
        DEBUG_LOG(kSource, 185, L"PortAudioDevice: Unable to set\tAPI to " << apiName);
        return;
    }
    // The name and channel lists are parallel: entry i of inputChannels belongs to entry i of
    // inputNames, which getInputDeviceChannels relies on.
    inputNames.clear(), outputNames.clear(), inputChannels.clear(), outputChannels.clear();
    DEBUG_LOG(kSource, 194, L"PortAudioDevice: Devices for " << apiName << L" API follow");
    const PaHostApiInfo* info = Pa_GetHostApiInfo(api);
    for (int i = 0; info && i < info->deviceCount; ++i) {
        PaDeviceIndex index = Pa_HostApiDeviceIndexToDeviceIndex(api, i);
        const PaDeviceInfo* device = Pa_GetDeviceInfo(index);
        if (!device) continue;
        // A device with both inputs and outputs goes into both lists, so its index can differ
        // between them.
        if (device->maxInputChannels > 0) {
            inputNames.push_back(wide(device->name));
            inputChannels.push_back(device->maxInputChannels);
            DEBUG_LOG(kSource, 207,
                      L"\tInput: " << wide(device->name) << L":channels=" << device->maxInputChannels << L":id="
                                   << index);
        }
        if (device->maxOutputChannels > 0) {
            outputNames.push_back(wide(device->name));
            outputChannels.push_back(device->maxOutputChannels);
            DEBUG_LOG(kSource, 216,
                      L"\tOutput: " << wide(device->name) << L":channels=" << device->maxOutputChannels << L":id="
                                    << index);
        }
    }
}

int PortAudioDevice::getInputDeviceChannels(int index) {
    // An index outside the list gives 0 channels.
    return index >= 0 && index < int(inputChannels.size()) ? inputChannels[size_t(index)] : 0;
}

int PortAudioDevice::getOutputDeviceChannels(int index) {
    return index >= 0 && index < int(outputChannels.size()) ? outputChannels[size_t(index)] : 0;
}

void PortAudioDevice::logApiInUse() const {
    switch (apiType) {
    case paDirectSound: DEBUG_LOG(kSource, 246, L"PortAudioDevice: Using DirectSound API."); break;
    case paASIO: DEBUG_LOG(kSource, 249, L"PortAudioDevice: Using ASIO API."); break;
    case paMME: DEBUG_LOG(kSource, 252, L"PortAudioDevice: Using MME API."); break;
    case paWDMKS: DEBUG_LOG(kSource, 255, L"PortAudioDevice: Using WDM API."); break;
    case paWASAPI: DEBUG_LOG(kSource, 258, L"PortAudioDevice: Using WASAPI API."); break;
    case paALSA: DEBUG_LOG(kSource, 261, L"PortAudioDevice: Using ALSA API."); break;
    case paJACK: DEBUG_LOG(kSource, 264, L"PortAudioDevice: Using JACK API."); break;
    case paOSS: DEBUG_LOG(kSource, 267, L"PortAudioDevice: Using OSS API."); break;
    case paCoreAudio: DEBUG_LOG(kSource, 270, L"PortAudioDevice: Using CoreAudio API."); break;
    default: DEBUG_LOG(kSource, 273, L"PortAudioDevice: Using unknown API. Type ID = " << static_cast<int>(apiType));
    }
}

// Returns the API's default device for "Default" or for a name with no exact UTF-8 match; with
// duplicate names the first wins, and paNoDevice comes back when the host API is absent.
PaDeviceIndex PortAudioDevice::findDevice(const std::wstring& name, bool input) const {
    PaHostApiIndex api = Pa_HostApiTypeIdToHostApiIndex(apiType);
    const PaHostApiInfo* info = Pa_GetHostApiInfo(api);
    if (!info) return paNoDevice;
    const PaDeviceIndex fallback = input ? info->defaultInputDevice : info->defaultOutputDevice;
    if (name == L"Default") return fallback;
    const std::string wanted = utf8(name);
    for (int i = 0; i < info->deviceCount; ++i) {
        PaDeviceIndex index = Pa_HostApiDeviceIndexToDeviceIndex(api, i);
        const PaDeviceInfo* device = Pa_GetDeviceInfo(index);
        if (device && device->name && wanted == device->name) return index;
    }
    return fallback;
}

bool PortAudioDevice::start() {
    // A non-null stream means one is already running, so a second start is refused.
    if (!initialised || Pa_HostApiTypeIdToHostApiIndex(apiType) < 0 || stream) return false;
    logApiInUse();

    const PaDeviceIndex inputDevice = findDevice(inputDeviceName, true);
    DEBUG_LOG(kSource, 291, L"PortAudioDevice: Input device index = " << inputDevice);
    const PaDeviceIndex outputDevice = findDevice(outputDeviceName, false);
    DEBUG_LOG(kSource, 305, L"PortAudioDevice: Output device index = " << outputDevice);

    PaStreamParameters input{}, output{};
    // Devices are looked up only for directions that ask for channels; a device without info makes
    // the open fail with paInvalidDevice.
    const PaDeviceInfo* inputInfo = numInputs > 0 ? Pa_GetDeviceInfo(inputDevice) : nullptr;
    const PaDeviceInfo* outputInfo = numOutputs > 0 ? Pa_GetDeviceInfo(outputDevice) : nullptr;
    PaError error = paNoError;
    if ((numInputs > 0 && !inputInfo) || (numOutputs > 0 && !outputInfo)) error = paInvalidDevice; // no such device
    if (inputInfo) input = {inputDevice, numInputs, paFloat32, inputInfo->defaultLowInputLatency, nullptr};
    if (outputInfo) output = {outputDevice, numOutputs, paFloat32, outputInfo->defaultLowOutputLatency, nullptr};

    double rate = sampleRate;
    // Only a paInvalidSampleRate answer switches to 48000 Hz; if that is refused too, the open
    // below still tries and reports the error.
    if (error == paNoError && outputInfo && Pa_IsFormatSupported(nullptr, &output, rate) == paInvalidSampleRate) {
        DEBUG_LOG(kSource, 309, L"44100Hz samplerate not supported, using 48000Hz.");
        rate = 48000.0;
        if (Pa_IsFormatSupported(nullptr, &output, rate) != paFormatIsSupported) {
            DEBUG_LOG(kSource, 313, L"48000Hz not supported either?");
        }
    }

    // Empty when the output is stereo, because the callback then writes directly; sized here,
    // before the stream opens, so the callback never allocates.
    stereo.assign(numOutputs == 2 ? 0 : size_t(2 * kStereoScratchFrames), 0.0f);
    if (error == paNoError) {
        error = Pa_OpenStream(&stream, inputInfo ? &input : nullptr, outputInfo ? &output : nullptr, rate,
                              paFramesPerBufferUnspecified, paNoFlag, &PortAudioDevice::streamCallback, this);
    }
    if (error != paNoError) {
        // Reset so that a later start is not refused as already running.
        stream = nullptr;
        DEBUG_LOG(kSource, 328, L"PortAudioDevice Error: Could not open stream.");
        DEBUG_LOG(kSource, 332, std::string(Pa_GetErrorText(error)));
        return false;
    }
    // Records the rate actually opened, so getSampleRate reports 48000 after the fallback.
    sampleRate = rate;
    if (Pa_StartStream(stream) != paNoError) {
        DEBUG_LOG(kSource, 343, L"PortAudioDevice Error: Could not start stream.");
        // Closed on a failed start so that the next start can open a new stream.
        Pa_CloseStream(stream);
        stream = nullptr;
        return false;
    }
    DEBUG_LOG(kSource, 336, L"PortAudioDevice: Stream started successfully");
    return true;
}

void PortAudioDevice::stop() {
    if (!stream) return;
    Pa_StopStream(stream);
    Pa_CloseStream(stream);
    stream = nullptr;
}

// Runs on PortAudio's thread; userData is the this pointer passed to Pa_OpenStream.
int PortAudioDevice::streamCallback(const void* input, void* output, unsigned long frameCount,
                                    const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags, void* userData) {
    auto* self = static_cast<PortAudioDevice*>(userData);
    auto* in = static_cast<float*>(const_cast<void*>(input));
    auto* out = static_cast<float*>(output);
    const int channels = self->numOutputs;
    if (!out || channels <= 0) return paContinue;
    // Cleared first, so a missing callback leaves silence, and output channels beyond the first
    // two stay silent.
    std::fill(out, out + frameCount * unsigned(channels), 0.0f);
    if (!self->callback) return paContinue;
    if (channels == 2) {
        self->callback->processAudio(in, out, frameCount);
        return paContinue;
    }
    // The mixer writes stereo: mix down to mono, or feed the first two of more channels.
    float* stereo = self->stereo.data();
    // Each chunk moves the input pointer on by numInputs floats per frame, keeping it aligned with
    // the output chunk.
    for (unsigned long done = 0; done < frameCount; done += kStereoScratchFrames) {
        unsigned long count = std::min<unsigned long>(kStereoScratchFrames, frameCount - done);
        self->callback->processAudio(in ? in + done * unsigned(self->numInputs) : nullptr, stereo, count);
        float* chunk = out + done * unsigned(channels);
        for (unsigned long f = 0; f < count; ++f) {
            if (channels == 1) {
                // Mono is the mean of left and right: 0.8 and 0.2 give 0.5.
                chunk[f] = 0.5f * (stereo[2 * f] + stereo[2 * f + 1]);
            } else {
                chunk[f * unsigned(channels)] = stereo[2 * f];
                chunk[f * unsigned(channels) + 1] = stereo[2 * f + 1];
            }
        }
    }
    return paContinue;
}
