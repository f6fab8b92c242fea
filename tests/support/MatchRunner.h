#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FakeApplication.h"

class GamePlayState;
class RecordingDrawer;
class RumblorGlobalData;

/// Plays a match without window or sound: a fake application, a seeded random counter and a
/// scripted input sequence, one fixed update at a time. The world hash shows any change in behaviour.
class MatchRunner {
public:
    /// One press or release of an action ("P3Primary") before the given update.
    struct Input {
        int update = 0;
        std::wstring action;
        bool pressed = true;
    };

    /// Seats marked in `computerSeats` are the computer's from the start; the others are scripted.
    MatchRunner(int32_t seed, int players, const std::array<bool, 4>& computerSeats = {});
    ~MatchRunner();

    /// Reads "update action down|up" lines; false on a malformed line.
    static bool parseScript(std::istream& in, std::vector<Input>& script);
    /// A busy match: every player drives, turns, fires and lays mines in a pattern drawn from the seed.
    static std::vector<Input> generateScript(uint32_t seed, int players, int updates);

    void setScript(std::vector<Input> inputs);
    /// Runs updates; with a drawer, draws after every update too.
    void run(int updates, RecordingDrawer* drawer = nullptr);
    /// Takes the script back to just before update `update` (the world having been restored to it).
    void rewind(int update);
    /// FNV-1a over the tanks, bullets, mines, shockwaves, colours, result and random counter.
    uint64_t worldHash() const;
    GamePlayState& state() { return *playState; }
    int updatesDone() const { return updateCount; }

private:
    std::shared_ptr<RumblorGlobalData> data;
    std::unique_ptr<FakeApplication> application;
    std::shared_ptr<GamePlayState> playState;
    std::vector<Input> script;
    size_t nextInput = 0;
    int updateCount = 0;
};
