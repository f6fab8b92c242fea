#include "tests/support/MatchRunner.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "src/RumblorGlobalData.h"
#include "src/effects/Snowfall.h"
#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "helper/Random.h"
#include "tests/support/RecordingDrawer.h"

namespace {
class Fnv {
public:
    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    void f(float v) { bytes(&v, sizeof v); }
    void i(int64_t v) { bytes(&v, sizeof v); }
    void two(const TwoFloats& v) { f(v.x), f(v.y); }
    void three(const ThreeFloats& v) { f(v.x), f(v.y), f(v.z); }
    void text(const std::wstring& s) { bytes(s.data(), s.size() * sizeof(wchar_t)); }
    uint64_t value = 1469598103934665603ull;
};

const wchar_t* const kControls[6] = {L"Forward", L"Backward", L"Left", L"Right", L"Primary", L"Secondary"};
} // namespace

MatchRunner::MatchRunner(int32_t seed, int players) {
    data = std::make_shared<RumblorGlobalData>();
    data->setNumPlayers(players);
    data->setMusicOn(false);
    application = std::make_unique<FakeApplication>(data);
    // The snow is on only in December and draws random numbers, so the calendar is fixed.
    Snowfall::setMonthSource(+[] { return 1; });
    setRandomCounter(seed);
    playState = std::make_shared<GamePlayState>(application.get(), nullptr);
}

MatchRunner::~MatchRunner() = default;

bool MatchRunner::parseScript(std::istream& in, std::vector<Input>& out) {
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Input input;
        std::string action;
        std::string edge;
        if (!(fields >> input.update >> action >> edge) || (edge != "down" && edge != "up")) return false;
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
    std::stable_sort(script.begin(), script.end(), [](const Input& a, const Input& b) { return a.update < b.update; });
    return script;
}

void MatchRunner::setScript(std::vector<Input> inputs) {
    script = std::move(inputs);
    nextInput = 0;
}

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

uint64_t MatchRunner::worldHash() const {
    Fnv h;
    const GamePlayState& s = *playState;
    for (const auto& tank : s.tanks) {
        h.f(tank->x), h.f(tank->y), h.f(tank->angle), h.f(tank->speed), h.f(tank->armour);
        h.two(tank->knockback), h.two(tank->push);
        h.f(tank->primaryTimer), h.f(tank->secondaryTimer), h.i(tank->dead);
    }
    h.i(static_cast<int64_t>(s.bullets.size()));
    for (const auto& bullet : s.bullets) h.f(bullet->x), h.f(bullet->y), h.i(bullet->spent);
    h.i(static_cast<int64_t>(s.mines.size()));
    for (const auto& mine : s.mines) h.f(mine->x), h.f(mine->y), h.i(mine->armingTimer);
    h.i(static_cast<int64_t>(s.shockwaves.size()));
    for (const auto& shockwave : s.shockwaves) h.two(shockwave->getPosition()), h.f(shockwave->growth);
    h.i(static_cast<int64_t>(s.collidables.size()));
    h.three(s.arena.backgroundColour), h.three(s.arena.borderColour), h.three(s.arena.accentColourA),
        h.three(s.arena.accentColourB);
    h.f(s.arena.shakeAmount), h.f(s.arena.shakePhase);
    h.i(static_cast<int64_t>(s.sparks.sparks.size()));
    for (const auto& entry : s.hudEntries) h.text(entry.text);
    h.text(s.getResultText());
    h.i(getRandomCounter());
    return h.value;
}
