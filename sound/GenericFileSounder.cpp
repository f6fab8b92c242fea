#include "sound/GenericFileSounder.h"

#include <algorithm>
#include <cmath>

#include "helper/DebugLog.h"
#include "sound/RateConvertingLoader.h"
#include "sound/SoundFileLoader.h"

using namespace sound;

namespace {
const wchar_t* const kSource = L"sound/GenericFileSounder.cpp";

/// Decodes into buffer frames [0, frames) from file frame `position`; returns the frames decoded.
int readFrames(SoundFileLoader& loader, float* buffer, std::int64_t position, int frames) {
    int reached = 0;
    while (reached < frames) {
        int next = loader.read(buffer, position, 2 * frames, reached);
        if (next <= reached) break; // a broken file: keep what came
        reached = next;
    }
    return reached;
}
} // namespace

GenericFileSounder::GenericFileSounder(bool startLoaderThread) : Thread("GenericFileSounder") {
    if (startLoaderThread) start();
}

GenericFileSounder::~GenericFileSounder() {
    stopRequested.store(true, std::memory_order_release);
    // The loader thread reads the voices: it must be gone before they are.
    waitToFinish();
}

void GenericFileSounder::addSound(std::shared_ptr<SoundFileLoader> loader) {
    if (!loader || streamedSounds.count(loader->getName())) return; // a name keeps its first sound
    addPreparedSound(prepare(std::move(loader), getSampleRate()));
}

PreparedSound GenericFileSounder::prepare(std::shared_ptr<SoundFileLoader> loader, double rate) {
    PreparedSound sound;
    if (!loader) return sound;
    // The mixer plays every frame as it finds it: a file at another rate is converted on its way in.
    loader = RateConvertingLoader::atRate(std::move(loader), rate);
    sound.rate = rate;
    const std::int64_t frames = loader->getFrameCount();
    sound.streamed = frames >= kStreamingThresholdFrames;
    if (sound.streamed) {
        decodeStreamCache(*loader);
    } else {
        sound.whole = decodeWhole(*loader, frames);
        loader->closeDecoder(); // a sound in memory never reads its file again
    }
    sound.loader = std::move(loader);
    return sound;
}

PreparedSound GenericFileSounder::convertPrepared(PreparedSound sound, double rate) {
    if (sound.streamed) {
        std::shared_ptr<SoundFileLoader> file = RateConvertingLoader::sourceOf(sound.loader);
        file->cache.clear(); // blocks at the old rate, if it was decoded without conversion
        return prepare(std::move(file), rate);
    }
    // A sound in memory has closed its file: its decoded frames are converted.
    sound.whole = RateConvertingLoader::convert(sound.whole, sound.rate, rate);
    sound.rate = rate;
    return sound;
}

void GenericFileSounder::addPreparedSound(PreparedSound sound) {
    if (!sound.loader) return;
    const std::wstring name = sound.loader->getName();
    if (streamedSounds.count(name)) return; // a name keeps its first sound
    // Decoded ahead for the rate the device was asked for; it opened at another.
    if (sound.rate != getSampleRate()) sound = convertPrepared(std::move(sound), getSampleRate());
    streamedSounds.emplace(name, sound.loader);
    if (!sound.streamed) memorySounds.emplace(name, std::move(sound.whole));
}

void GenericFileSounder::decodeStreamCache(SoundFileLoader& loader) {
    loader.cache.assign(kBlockCount, std::vector<float>(kBlockFloats, 0.0f));
    for (int b = 0; b < kBlockCount; ++b) {
        float* block = loader.cache[static_cast<size_t>(b)].data();
        int reached = readFrames(loader, block, std::int64_t(b) * kBlockFrames, kBlockFrames);
        if (loader.getNumChannels() < 2) SoundFileLoader::widenMonoToStereo(block, reached);
    }
}

std::vector<float> GenericFileSounder::decodeWhole(SoundFileLoader& loader, std::int64_t frames) {
    std::vector<float> data(static_cast<size_t>(std::max<std::int64_t>(frames, 0)) * 2, 0.0f);
    if (data.empty()) return data;
    int reached = readFrames(loader, data.data(), 0, static_cast<int>(frames));
    if (loader.getNumChannels() < 2) SoundFileLoader::widenMonoToStereo(data.data(), reached);
    return data;
}

int GenericFileSounder::findFreeVoice() const {
    for (int i = 0; i < kVoiceCount; ++i) {
        if (!voices[static_cast<size_t>(i)].isActive()) return i;
    }
    return -1;
}

int GenericFileSounder::startVoice(const std::wstring& name, bool looping, bool fades, float level, float pan) {
    auto memory = memorySounds.find(name);
    if (memory != memorySounds.end() && memory->second.empty()) {
        DEBUG_LOG(kSource, 231, L"GenericFileSounder: Sound " << name << L" has no frames to play.");
        return -1;
    }
    int index = findFreeVoice();
    if (index < 0) return -1;
    SoundVoice& voice = voices[static_cast<size_t>(index)];
    voice.setPlacement(level, pan);
    if (memory != memorySounds.end())
        voice.startFromMemory(memory->second.data(), static_cast<int>(memory->second.size()), name, looping, fades);
    else
        voice.startStreamed(streamedSounds.at(name), looping, fades);
    return index;
}

void GenericFileSounder::playMusic(const std::wstring& name) {
    if (!streamedSounds.count(name)) {
        DEBUG_LOG(kSource, 226, L"GenericFileSounder: Could not find sound " << name << L" to play as music.");
        return;
    }
    stopMusic();
    musicVoice = startVoice(name, true, true);
    if (musicVoice >= 0) voices[static_cast<size_t>(musicVoice)].setTargetVolume(musicLevel * musicDuck);
}

void GenericFileSounder::setMusicLevel(float level) {
    musicLevel = std::clamp(level, 0.0f, 1.0f);
    if (musicVoice >= 0) voices[static_cast<size_t>(musicVoice)].setTargetVolume(musicLevel * musicDuck);
}

void GenericFileSounder::stopMusic() {
    if (musicVoice < 0) return;
    voices[static_cast<size_t>(musicVoice)].stop();
    musicVoice = -1;
}

int GenericFileSounder::playSound(const std::wstring& name, bool looping) {
    if (!streamedSounds.count(name)) {
        DEBUG_LOG(kSource, 241, L"GenericFileSounder: Could not find sound " << name << L" to play.");
        return -1;
    }
    return startVoice(name, looping, false);
}

int GenericFileSounder::playSound(const std::wstring& name, float level, float pan) {
    if (!streamedSounds.count(name)) {
        DEBUG_LOG(kSource, 241, L"GenericFileSounder: Could not find sound " << name << L" to play.");
        return -1;
    }
    return startVoice(name, false, false, std::clamp(level, 0.0f, 1.0f), std::clamp(pan, 0.0f, 1.0f));
}

bool GenericFileSounder::isSoundPlaying(int voice) const {
    // A voice the music took over since is no longer the effect it was started for.
    if (voice < 0 || voice >= sound::kVoiceCount || voice == musicVoice) return false;
    return voices[static_cast<size_t>(voice)].isActive();
}

void GenericFileSounder::setMusicDuck(float level) {
    musicDuck = std::clamp(level, 0.0f, 1.0f);
    if (musicVoice >= 0) voices[static_cast<size_t>(musicVoice)].setTargetVolume(musicLevel * musicDuck);
}

void GenericFileSounder::process(float* inputs, float* outputs, unsigned long frameCount) {
    (void)inputs;
    std::fill(outputs, outputs + 2 * frameCount, 0.0f);
    if (isMuted()) return;
    for (SoundVoice& voice : voices) voice.mix(outputs, frameCount);
    limit(outputs, 2 * frameCount);
}

void GenericFileSounder::limit(float* samples, unsigned long count) {
    // Below the knee nothing changes (the music alone stays under it); above, peaks bend
    // smoothly towards a ceiling short of full scale, so a crowded mix never clips.
    for (unsigned long i = 0; i < count; ++i) {
        const float magnitude = std::fabs(samples[i]);
        if (magnitude <= kLimiterKnee) continue;
        const float room = kLimiterCeiling - kLimiterKnee;
        const float bent = kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room);
        samples[i] = std::copysign(std::min(bent, kLimiterCeiling), samples[i]);
    }
}

void GenericFileSounder::refillVoices() {
    for (SoundVoice& voice : voices) voice.refillIfActive();
}

bool GenericFileSounder::run() {
    while (!stopRequested.load(std::memory_order_acquire)) {
        refillVoices();
        Thread::sleep(kRefillPeriodMs);
    }
    return true;
}
