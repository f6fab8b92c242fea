/*
 * Plays a match headless by feeding a timed list of control presses and releases into a
 * GamePlayState before each fixed update. The constructor seeds the shared random counter, gives
 * each seat to a scripted player or the computer, and builds the play state on a fake application.
 * A script comes from parseScript, generateScript or a test and goes in through setScript; run
 * walks it with nextInput as its cursor while updateCount counts the updates done. rewind moves
 * both back together after the world has been restored, and worldHash fingerprints the world so
 * runs can be compared.
 */
#include "tests/support/MatchRunner.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Mine.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "helper/Random.h"
#include "src/replay/WorldHash.h"
#include "tests/support/RecordingDrawer.h"

namespace {
// Control names in index order; generateScript appends one to a player prefix, so index 2 for
// player 3 gives L"P3Left", and it picks movement only from the first four.
const wchar_t* const kControls[6] = {L"Forward", L"Backward", L"Left", L"Right", L"Primary", L"Secondary"};
} // namespace

MatchRunner::MatchRunner(int32_t seed, int players, const std::array<bool, 4>& computerSeats) {
    data = std::make_shared<RumblorGlobalData>();
    data->setNumPlayers(players);
    data->setMusicOn(false);
    // Scripted players, unless a seat is given to the computer.
    for (int seat = 0; seat < SeatTable::kSeats; ++seat) {
        if (computerSeats[static_cast<size_t>(seat)]) {
            data->seats.setComputer(seat, 1);
        } else {
            data->seats.dropIn(seat, false);
        }
    }
    application = std::make_unique<FakeApplication>(data);
    // The snow is on only in December and draws random numbers, so the calendar is fixed.
    Snowfall::setMonthSource(+[] { return 1; });
    // The counter is seeded and the seed recorded before the play state is constructed, so two
    // runners given the same seed start from the same counter.
    setRandomCounter(seed);
    data->matchSeed = seed;
    playState = std::make_shared<GamePlayState>(application.get(), nullptr);
}

MatchRunner::~MatchRunner() = default;

// Appends to `out`, then stable-sorts all of it by update, so lines of one update keep their file
// order. Blank lines and lines starting with '#' are skipped, and fields after the third are
// ignored. On a malformed line it returns false at once, leaving the earlier lines appended but
// unsorted.
bool MatchRunner::parseScript(std::istream& in, std::vector<Input>& out) {
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Input input;
        std::string action;
        std::string edge;
        if (!(fields >> input.update >> action >> edge) || (edge != "down" && edge != "up")) return false;
        // Each byte of the action becomes one wide character, which is enough for ASCII names.
        input.action.assign(action.begin(), action.end());
        input.pressed = edge == "down";
        out.push_back(input);
    }
    std::stable_sort(out.begin(), out.end(), [](const Input& a, const Input& b) { return a.update < b.update; });
    return true;
}

std::vector<MatchRunner::Input> MatchRunner::generateScript(uint32_t seed, int players, int updates) {
    // An input pattern of its own, so the script does not depend on the game's random draws.
    uint32_t state = seed * 2654435761u + 12345u;
    auto next = [&state](uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    std::vector<Input> script;
    for (int p = 1; p <= players; ++p) {
        const std::wstring prefix = L"P" + std::to_wstring(p);
        script.push_back({0, prefix + L"Primary", true});
        // Each player changes course every few dozen updates and lays a mine now and then.
        for (int t = static_cast<int>(next(40)); t < updates; t += 20 + static_cast<int>(next(70))) {
            const int control = static_cast<int>(next(4));
            const int hold = 10 + static_cast<int>(next(50));
            script.push_back({t, prefix + kControls[control], true});
            script.push_back({t + hold, prefix + kControls[control], false});
            if (next(4) == 0) {
                script.push_back({t, prefix + L"Secondary", true});
                script.push_back({t + 2, prefix + L"Secondary", false});
            }
        }
    }
    // The sort is stable, so within one update entries keep the order they were pushed: player by
    // player, and a release pushed earlier comes before a press pushed later.
    std::stable_sort(script.begin(), script.end(), [](const Input& a, const Input& b) { return a.update < b.update; });
    return script;
}

void MatchRunner::setScript(std::vector<Input> inputs) {
    script = std::move(inputs);
    nextInput = 0;
}

// Before each update it applies every entry due at or before the current count, so an entry for
// update 0 is seen before the first update. A given drawer is cleared before each draw, so it ends
// holding only the calls of the latest update.
void MatchRunner::run(int updates, RecordingDrawer* drawer) {
    for (int n = 0; n < updates; ++n) {
        while (nextInput < script.size() && script[nextInput].update <= updateCount) {
            const Input& input = script[nextInput++];
            if (input.pressed) {
                playState->keyPressed(input.action, L"", 0);
            } else {
                playState->keyReleased(input.action, L"", 0);
            }
        }
        playState->update();
        ++updateCount;
        if (drawer) {
            drawer->clear();
            playState->draw(*drawer, 0.0f);
        }
    }
}

// Expects the script sorted by update, as parseScript and generateScript leave it. Entries before
// `update` are skipped and those at `update` stay pending, so the next run applies them again
// before replaying that update.
void MatchRunner::rewind(int update) {
    updateCount = update;
    nextInput = 0;
    while (nextInput < script.size() && script[nextInput].update < update) ++nextInput;
}

// The qualified name reaches the free function, which this member of the same name would otherwise
// hide.
uint64_t MatchRunner::worldHash() const {
    return ::worldHash(playState->world());
}
