#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "sound/AudioDevice.h"
#include "sound/GenericFileSounder.h"

/// The mixer behind a real audio device, counting the frames the device has asked it for: a test
/// keeps pace with the device (SDL's "disk" driver writes in real time) and places what it hears.
struct CountingMixer : AudioDeviceCallback {
    void processAudio(float* inputs, float* outputs, unsigned long frameCount) override {
        mixer->process(inputs, outputs, frameCount);
        frames.fetch_add(static_cast<std::int64_t>(frameCount));
    }

    /// Waits until the device has asked for `count` frames in all, for six seconds at most.
    void waitForFrames(std::int64_t count) const {
        for (int i = 0; i < 3000 && frames.load() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    std::shared_ptr<GenericFileSounder> mixer = std::make_shared<GenericFileSounder>();
    std::atomic<std::int64_t> frames{0};
};
