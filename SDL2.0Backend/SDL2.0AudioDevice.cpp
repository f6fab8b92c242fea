/*
 * Opens an SDL playback device in signed 16-bit samples and, on each SDL callback, converts
 * between the device's interleaved integer samples and the stereo floats the mixer callback works
 * in. start must run before playback: it adopts the channel count, rate and buffer length SDL
 * grants and sizes the scratch buffer from them. The callback reads numOutputs, scratch and
 * scratchFrames, so all three are set before the device is unpaused. stop, which the destructor
 * also runs, pauses and closes the device.
 */
#include "SDL2.0Backend/SDL2.0AudioDevice.h"

#include <algorithm>

#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"SDL2.0Backend/SDL2.0AudioDevice.cpp";
constexpr int kBufferFrames = 4096;
} // namespace

SDL2_0AudioDevice::~SDL2_0AudioDevice() {
    stop();
}

void SDL2_0AudioDevice::setNumChannels(int inputs, int outputs) {
    numInputs = inputs;
    numOutputs = outputs;
}

bool SDL2_0AudioDevice::start() {
    if (running) return false;
    // Not running yet, but a device may still be held, so close it before opening another.
    stop();

    SDL_AudioSpec desired{};
    desired.freq = static_cast<int>(sampleRate);
    desired.format = AUDIO_S16LSB;
    // The device gets the larger count, e.g. 0 inputs and 2 outputs ask for 2 channels.
    desired.channels = static_cast<Uint8>(std::max(numInputs, numOutputs));
    desired.samples = kBufferFrames;
    desired.callback = &SDL2_0AudioDevice::audioCallback;
    desired.userdata = this;
    DEBUG_LOG(kSource, 111,
              L"SDL2.0AudioDevice: Desired audioSpec: " << numInputs << L"(in) " << numOutputs << L"(out); samplerate: "
                                                        << sampleRate);

    // Format and rate stay as asked: SDL converts and resamples, since the mixer's music plays at
    // its own rate (on a 48 kHz device it would play 9 % fast). Only the channel count may change.
    SDL_AudioSpec obtained{};
    device = openDevice(nullptr, 0, &desired, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        DEBUG_LOG(kSource, 120, L"SDL2.0AudioDevice: Could not open audio device:" << std::string(SDL_GetError()));
        return false;
    }
    // SDL may grant another channel count, and the callback's frame arithmetic must use the
    // granted one.
    numInputs = numOutputs = obtained.channels;
    sampleRate = obtained.freq;
    if (obtained.channels != desired.channels || obtained.freq != desired.freq) {
        DEBUG_LOG(kSource, 134, L"SDL2.0AudioDevice: Obtained audioSpec different to requested.");
    }

    scratchFrames = std::max<int>(obtained.samples, 1);
    // fill writes two floats per frame whatever the device's channel count, so at least stereo
    // room is kept.
    scratch.assign(static_cast<size_t>(scratchFrames) * std::max(2, numOutputs), 0.0f);
    running = true;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SDL2_0AudioDevice::stop() {
    if (device != 0) {
        SDL_PauseAudioDevice(device, 1);
        SDL_CloseAudioDevice(device); // waits for a callback in progress
        device = 0;
    }
    running = false;
}

std::int16_t SDL2_0AudioDevice::toSample(float value) {
    return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
}

void SDLCALL SDL2_0AudioDevice::audioCallback(void* userData, Uint8* stream, int length) {
    auto* self = static_cast<SDL2_0AudioDevice*>(userData);
    const int channels = std::max(self->numOutputs, 1);
    // The length is in bytes at 2 bytes a sample, e.g. 16384 bytes in stereo make 4096 frames;
    // channels is at least 1 so the division never hits zero.
    const int frames = length / 2 / channels;
    fill(self->callback, reinterpret_cast<std::int16_t*>(stream), frames, channels, self->scratch.data(),
         self->scratchFrames);
}

void SDL2_0AudioDevice::fill(AudioDeviceCallback* callback, std::int16_t* samples, int frames, int channels,
                             float* scratch, int scratchFrames) {
    // Large requests go in chunks, e.g. 5000 frames with 4096 scratch frames take 4096 and then
    // 904.
    for (int done = 0; done < frames; done += scratchFrames) {
        const int count = std::min(scratchFrames, frames - done);
        std::int16_t* chunk = samples + static_cast<size_t>(done) * channels;
        // What the device holds, as input; the mixer ignores it.
        for (int f = 0; f < count; ++f) {
            // On a mono device both scratch channels read the single sample.
            for (int c = 0; c < 2; ++c) scratch[2 * f + c] = chunk[f * channels + std::min(c, channels - 1)] / 32767.0f;
        }
        if (callback) {
            callback->processAudio(scratch, scratch, static_cast<unsigned long>(count));
        } else {
            // Without a mixer callback the device plays silence.
            std::fill(scratch, scratch + 2 * count, 0.0f);
        }
        for (int f = 0; f < count; ++f) {
            const float left = scratch[2 * f], right = scratch[2 * f + 1];
            if (channels == 1) {
                // Mono gets the average of left and right.
                chunk[f] = toSample(0.5f * (left + right));
                continue;
            }
            chunk[f * channels] = toSample(left);
            chunk[f * channels + 1] = toSample(right);
            for (int c = 2; c < channels; ++c) chunk[f * channels + c] = 0; // surround speakers stay quiet
        }
    }
}
