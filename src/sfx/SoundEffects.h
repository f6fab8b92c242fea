#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/sfx/EffectNames.h"

class Sounder;

namespace sfx {

/// How one effect is played: its level, whether it ducks the music, and how many
/// updates must pass before it may start again.
struct EffectStyle {
    float level;
    bool loud;
    int gapUpdates;
};

/// The effect layer between the game's events and the mixer. Requests made during one update
/// are gathered and played by `flush`: identical ones as a single voice, panned by where they
/// happened, never more than `kMaxVoices` at once, loud ones ducking the music for a moment.
/// It keeps no randomness of its own beyond its counters, so playing never changes a match.
class SoundEffects {
public:
    /// Effect voices playing at once, at most; the rest of this update's requests are dropped.
    static constexpr int kMaxVoices = 10;
    /// Updates the music stays ducked after a loud effect.
    static constexpr int kDuckUpdates = 24;
    /// The music's level while ducked.
    static constexpr float kDuckedMusicLevel = 0.45f;

    /// The mixer to play on; without one every request is dropped.
    void setMixer(std::shared_ptr<Sounder> mixer);
    /// Effects off: requests are dropped and nothing ducks.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    /// The width the x positions are panned across (the drawing area's).
    void setWidth(float width) { areaWidth = width; }

    /// Asks for the effect heard at x this update; x below 0 plays it in the centre.
    void request(Effect effect, float x = -1.0f);
    /// Plays what this update asked for and advances the ducking; once per update.
    void flush();

    /// Effect voices still playing (as of the last flush).
    int voicesPlaying() const { return static_cast<int>(playing.size()); }
    /// Voices this layer has started since it was made.
    int voicesStarted() const { return started; }
    static const EffectStyle& styleOf(Effect effect);

private:
    struct Pending {
        int count = 0;
        float xSum = 0.0f;
    };
    float panFor(const Pending& pending) const;
    void prunePlaying();

    std::shared_ptr<Sounder> mixer;
    bool enabled = true;
    float areaWidth = 0.0f; ///< until set, every effect plays in the centre
    std::array<Pending, kEffectCount> pending{};
    std::array<int, kEffectCount> quietUntil{}; ///< update count before which the effect may not restart
    std::vector<int> playing;                   ///< voices this layer started that may still sound
    int updateCount = 0;
    int duckLeft = 0;
    int started = 0;
};

} // namespace sfx
