#include "sound/RateConvertingLoader.h"

#include <algorithm>
#include <cmath>

#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"sound/RateConvertingLoader.cpp";
/// Frames decoded from the source, and converted, at a time.
constexpr int kChunkFrames = 4096;
/// Rates outside this range are not sound files anyone plays; the converter is not asked about them.
constexpr double kLowestRate = 1000.0;
constexpr double kHighestRate = 768000.0;

bool usableRate(double rate) {
    return std::isfinite(rate) && rate >= kLowestRate && rate <= kHighestRate;
}

/// High quality (a pass band to 91 % of the lower Nyquist frequency, over 140 dB against aliases) on one thread.
soxr_t makeConverter(double from, double to, unsigned channels, soxr_error_t& error) {
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    return soxr_create(from, to, channels, &error, &io, &quality, &runtime);
}
} // namespace

RateConvertingLoader::RateConvertingLoader(std::shared_ptr<SoundFileLoader> from, double toRate)
    : source(std::move(from)), rate(toRate), channels(source->getNumChannels() >= 2 ? 2 : 1) {
    const double sourceRate = source->getSampleRate();
    if (!usableRate(sourceRate) || !usableRate(rate)) {
        DEBUG_LOG(kSource, __LINE__,
                  L"RateConvertingLoader: Cannot play " << source->getName() << L" at " << sourceRate
                                                        << L" Hz on a device at " << rate << L" Hz.");
        return;
    }
    soxr_error_t error = nullptr;
    converter = makeConverter(sourceRate, rate, channels, error);
    if (error) {
        DEBUG_LOG(kSource, __LINE__,
                  L"RateConvertingLoader: Could not convert " << source->getName() << L" from " << sourceRate
                                                              << L" Hz to " << rate << L" Hz: " << std::string(error));
        soxr_delete(converter);
        converter = nullptr;
        return;
    }
    frameCount = std::llround(double(source->getFrameCount()) * rate / sourceRate);
    decoded.assign(2 * kChunkFrames, 0.0f);
    converted.assign(size_t(channels) * kChunkFrames, 0.0f);
}

RateConvertingLoader::~RateConvertingLoader() {
    soxr_delete(converter);
}

void RateConvertingLoader::closeDecoder() {
    source->closeDecoder();
    soxr_delete(converter);
    converter = nullptr;
    decoded = {};
    converted = {};
}

std::shared_ptr<SoundFileLoader> RateConvertingLoader::atRate(std::shared_ptr<SoundFileLoader> loader, double rate) {
    if (!loader || loader->getSampleRate() == rate || loader->getFrameCount() <= 0) return loader;
    return std::make_shared<RateConvertingLoader>(sourceOf(loader), rate);
}

std::shared_ptr<SoundFileLoader> RateConvertingLoader::sourceOf(const std::shared_ptr<SoundFileLoader>& loader) {
    if (auto* converting = dynamic_cast<RateConvertingLoader*>(loader.get())) return converting->source;
    return loader;
}

void RateConvertingLoader::restart(std::int64_t position) {
    // The first frames after a restart are as exact as after the start of the file: the converter
    // starts from silence again. Only a loop comes back to frame 0, so that is where restarts land.
    // (Clearing the converter rebuilds its filter state, the one place its reads allocate.)
    soxr_clear(converter);
    nextFrame = std::clamp<std::int64_t>(position, 0, frameCount);
    sourcePosition = std::int64_t(std::floor(double(nextFrame) * source->getSampleRate() / rate));
    decodedFrames = usedFrames = 0;
    sourceEnded = false;
}

void RateConvertingLoader::pull() {
    decodedFrames = source->read(decoded.data(), sourcePosition, 2 * kChunkFrames, 0);
    usedFrames = 0;
    if (decodedFrames < kChunkFrames) sourceEnded = true; // the source reads short only at its end
    if (channels == 1) {
        for (int f = 0; f < decodedFrames; ++f) decoded[size_t(f)] = decoded[2 * size_t(f)];
    }
}

int RateConvertingLoader::read(float* buffer, std::int64_t& position, int maxFloats, int startFrame) {
    if (!converter) return startFrame;
    if (position != nextFrame) restart(position);
    const int endFrame = maxFloats / 2;
    int frame = startFrame;
    while (frame < endFrame) {
        if (nextFrame >= frameCount) {
            position = 0;
            return frame;
        }
        if (usedFrames == decodedFrames && !sourceEnded) pull();
        const bool inputLeft = usedFrames < decodedFrames;
        const size_t wanted = size_t(std::min<std::int64_t>({endFrame - frame, frameCount - nextFrame, kChunkFrames}));
        size_t used = 0, made = 0;
        // No input once the source has ended: the converter hands out what its filter still holds.
        soxr_process(converter, inputLeft ? decoded.data() + size_t(usedFrames) * channels : nullptr,
                     inputLeft ? size_t(decodedFrames - usedFrames) : 0, &used, converted.data(), wanted, &made);
        usedFrames += int(used);
        if (made == 0 && !inputLeft && sourceEnded) {
            // Drained a frame or two short of the count promised (rounding): the rest is silence.
            made = wanted;
            std::fill(converted.begin(), converted.begin() + std::ptrdiff_t(made * channels), 0.0f);
        }
        for (size_t i = 0; i < made; ++i, ++frame) {
            buffer[2 * frame] = converted[i * channels];
            if (channels == 2) buffer[2 * frame + 1] = converted[2 * i + 1];
        }
        nextFrame += std::int64_t(made);
        position = nextFrame;
    }
    return frame;
}

std::vector<float> RateConvertingLoader::convert(const std::vector<float>& stereo, double from, double to) {
    const size_t frames = stereo.size() / 2;
    if (frames == 0 || from == to || !usableRate(from) || !usableRate(to)) return stereo;
    const size_t outFrames = size_t(std::llround(double(frames) * to / from));
    std::vector<float> out(2 * outFrames, 0.0f);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    size_t used = 0, made = 0;
    soxr_oneshot(from, to, 2, stereo.data(), frames, &used, out.data(), outFrames, &made, &io, &quality, &runtime);
    return out; // a frame the converter did not make (rounding) stays silent
}
