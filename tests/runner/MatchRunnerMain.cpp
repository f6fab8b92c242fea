// Plays a match headless and prints the world hash:
//   match_runner [--seed N] [--players N] [--updates N] [--script FILE] [--draw] [--trace N]
//                [--effect TEXT]... [--all-effects] [--full-pass] [--measure-from N] [--measure-to N]
// --trace prints every tank's place, heading and armour and the number of creatures every N updates;
// --print-script prints the input script (generated from the seed unless a file is given) and stops.
// --effect "Bee mines!" switches a pickup's effect on from the start (repeatable); --all-effects switches every
// effect on, in the order of their names. --full-pass resolves collisions by trying every pair (the reference).
// At the end it prints the entities by kind and the CPU time of one update (median, mean and worst) over the
// updates from --measure-from on (0 by default) up to --measure-to (the last by default) while the match runs,
// with the fewest and most creatures those updates started with.
//   match_runner --check-replay FILE
// plays a recorded match ("last-match.replay") headless and compares the world hash at every 60th update;
// exit status 0 when all agree, 1 when one differs, 2 when the file is refused.
//   match_runner --host PORT [--machines N] [--delay D] ... | --join HOST:PORT --code CODE ...
// plays the match online with the other machines, this one's seats scripted (see NetMatchRunner.h);
// --replay FILE writes this machine's replay, --fast plays up to 400 updates a second instead of 60, --window N
// plays up to N updates ahead of the others' inputs (8; 0 is lockstep).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/game/Tank.h"
#include "tests/support/MatchRunner.h"
#include "tests/support/NetMatchRunner.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/ReplayCheck.h"

namespace {
int checkReplay(const char* file) {
    auto replay = std::make_shared<Replay>();
    std::wstring error;
    std::wstring path;
    for (const char* c = file; *c; ++c) path += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    if (!Replay::load(FilePath(path), *replay, error)) {
        std::fprintf(stderr, "replay refused: %s: %ls\n", file, error.c_str());
        return 2;
    }
    const ReplayCheck check = ReplayCheck::run(replay);
    std::printf("updates %d\nhashes compared %d\nresult %ls\n", check.updatesRun, check.hashesCompared,
                check.result.empty() ? L"(running)" : check.result.c_str());
    if (check.firstMismatch >= 0) {
        std::printf("MISMATCH at update %d\n", check.firstMismatch);
        return 1;
    }
    std::printf("all hashes agree\n");
    return 0;
}

std::wstring widen(const char* text) {
    std::wstring out;
    for (const char* c = text; *c; ++c) out += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    return out;
}

/// What the command line asks for.
struct Settings {
    int seed = 1;
    int players = 4;
    int updates = 3600;
    const char* scriptFile = nullptr;
    const char* replayFile = nullptr;
    bool draw = false;
    int trace = 0;
    bool printScript = false;
    std::vector<std::wstring> effects;
    bool allEffects = false;
    bool fullPass = false;
    int measureFrom = 0;
    int measureTo = -1;
    bool online = false;
    NetRunOptions net;
};

/// One command-line option: its name, the value it takes ("" for a switch) and what it sets.
struct Option {
    const char* name;
    const char* value;
    std::function<void(Settings&, const char*)> apply;
};

const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--seed", "N", [](Settings& s, const char* v) { s.seed = std::atoi(v); }},
        {"--players", "2..4", [](Settings& s, const char* v) { s.players = std::atoi(v); }},
        {"--updates", "N", [](Settings& s, const char* v) { s.updates = std::atoi(v); }},
        {"--script", "FILE", [](Settings& s, const char* v) { s.scriptFile = v; }},
        {"--draw", "", [](Settings& s, const char*) { s.draw = true; }},
        {"--trace", "N", [](Settings& s, const char* v) { s.trace = std::atoi(v); }},
        {"--print-script", "", [](Settings& s, const char*) { s.printScript = true; }},
        {"--effect", "TEXT", [](Settings& s, const char* v) { s.effects.push_back(widen(v)); }},
        {"--all-effects", "", [](Settings& s, const char*) { s.allEffects = true; }},
        {"--full-pass", "", [](Settings& s, const char*) { s.fullPass = true; }},
        {"--measure-from", "N", [](Settings& s, const char* v) { s.measureFrom = std::atoi(v); }},
        {"--measure-to", "N", [](Settings& s, const char* v) { s.measureTo = std::atoi(v); }},
        {"--check-replay", "FILE", [](Settings& s, const char* v) { s.replayFile = v; }},
        {"--host", "PORT",
         [](Settings& s, const char* v) {
             s.online = s.net.host = true;
             s.net.port = static_cast<uint16_t>(std::atoi(v));
         }},
        {"--join", "HOST:PORT",
         [](Settings& s, const char* v) {
             s.online = true;
             const std::string to = v;
             const size_t colon = to.rfind(':');
             s.net.address = to.substr(0, colon);
             if (colon != std::string::npos) s.net.port = static_cast<uint16_t>(std::atoi(to.c_str() + colon + 1));
         }},
        {"--code", "CODE", [](Settings& s, const char* v) { s.net.code = v; }},
        {"--machines", "N", [](Settings& s, const char* v) { s.net.machines = std::atoi(v); }},
        {"--delay", "0..3", [](Settings& s, const char* v) { s.net.inputDelay = std::atoi(v); }},
        {"--replay", "FILE", [](Settings& s, const char* v) { s.net.replayFile = v; }},
        {"--fast", "", [](Settings& s, const char*) { s.net.fast = true; }},
        {"--window", "0..8", [](Settings& s, const char* v) { s.net.window = std::atoi(v); }},
    };
    return table;
}

void printUsage(const char* program) {
    std::fprintf(stderr, "usage: %s", program);
    for (const Option& option : options()) {
        std::fprintf(stderr, " [%s%s%s]", option.name, *option.value ? " " : "", option.value);
    }
    std::fprintf(stderr, "\n");
}

/// False (after printing the usage) when an option is unknown or lacks its value.
bool parse(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        const auto& table = options();
        const auto option = std::find_if(table.begin(), table.end(),
                                         [&](const Option& o) { return std::strcmp(o.name, argv[i]) == 0; });
        const bool takesValue = option != table.end() && *option->value;
        if (option == table.end() || (takesValue && i + 1 >= argc)) {
            printUsage(argv[0]);
            return false;
        }
        option->apply(settings, takesValue ? argv[++i] : nullptr);
    }
    return true;
}

/// Switches the asked effects on; false when one has no such name.
bool applyEffects(GamePlayState& state, const Settings& settings) {
    std::vector<std::wstring> names = settings.effects;
    if (settings.allEffects) {
        for (const auto& entry : state.getGlobalDataPtr()->modifierRegistry.creators) names.push_back(entry.first);
    }
    for (const auto& name : names) {
        if (state.applyModifierByName(name).empty()) {
            std::fprintf(stderr, "no effect is called \"%ls\"\n", name.c_str());
            return false;
        }
    }
    return true;
}

/// The entities of the collision list by kind, the creatures among them, and the other lists' sizes.
void printEntities(const MatchWorld& state) {
    std::map<std::wstring, int> kinds;
    for (const auto& weak : state.collidables) {
        if (const auto entity = weak.lock()) ++kinds[entity->kind.name()];
    }
    std::printf("collidables %zu:", state.collidables.size());
    for (const auto& [kind, count] : kinds) std::printf(" %ls %d", kind.c_str(), count);
    std::printf("\ncreatures %zu\n", state.creatures.size());
}

double milliseconds(std::clock_t ticks) {
    return 1000.0 * static_cast<double>(ticks) / CLOCKS_PER_SEC;
}

/// The updates measured: the CPU time of each, and the creatures they started with.
struct Measured {
    std::vector<std::clock_t> times;
    int first = 0;
    int last = 0;
    size_t fewestCreatures = 0;
    size_t mostCreatures = 0;

    void add(int update, std::clock_t spent, size_t creatures) {
        if (times.empty()) {
            first = update;
            fewestCreatures = creatures;
        }
        last = update;
        fewestCreatures = std::min(fewestCreatures, creatures);
        mostCreatures = std::max(mostCreatures, creatures);
        times.push_back(spent);
    }
};

void printCpuTimes(Measured measured) {
    std::vector<std::clock_t>& times = measured.times;
    if (times.empty()) {
        std::printf("cpu per update: no updates measured\n");
        return;
    }
    double total = 0.0;
    for (std::clock_t t : times) total += milliseconds(t);
    std::sort(times.begin(), times.end());
    std::printf("cpu per update (%zu updates, %d to %d, %zu to %zu creatures): median %.3f ms, mean %.3f ms, worst "
                "%.3f ms\n",
                times.size(), measured.first, measured.last, measured.fewestCreatures, measured.mostCreatures,
                milliseconds(times[times.size() / 2]), total / static_cast<double>(times.size()),
                milliseconds(times.back()));
}
} // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parse(argc, argv, settings)) return 2;
    if (settings.replayFile) return checkReplay(settings.replayFile);
    if (settings.players < 2 || settings.players > 4 || settings.updates < 0) {
        std::fprintf(stderr, "players must be 2..4 and updates not negative\n");
        return 2;
    }

    if (settings.online) {
        NetRunOptions& net = settings.net;
        if (net.machines < 1 || net.machines > 4 || net.inputDelay > 3) {
            std::fprintf(stderr, "machines must be 1..4 and the delay 0..3\n");
            return 2;
        }
        net.seed = settings.seed;
        net.players = settings.players;
        net.updates = settings.updates;
        return runNetMatch(net);
    }

    MatchRunner runner(settings.seed, settings.players);
    runner.state().world().fullCollisionPass = settings.fullPass;
    if (!applyEffects(runner.state(), settings)) return 2;
    std::vector<MatchRunner::Input> script;
    if (settings.scriptFile) {
        std::ifstream in(settings.scriptFile);
        if (!in || !MatchRunner::parseScript(in, script)) {
            std::fprintf(stderr, "cannot read script %s\n", settings.scriptFile);
            return 1;
        }
    } else {
        script = MatchRunner::generateScript(static_cast<uint32_t>(settings.seed), settings.players, settings.updates);
    }
    if (settings.printScript) {
        for (const auto& input : script) {
            std::printf("%d %ls %s\n", input.update, input.action.c_str(), input.pressed ? "down" : "up");
        }
        return 0;
    }
    runner.setScript(std::move(script));
    RecordingDrawer drawer;
    Measured measured;
    for (int done = 0; done < settings.updates; ++done) {
        // Updates after the match is over move nothing and are not counted.
        const bool counted = done >= settings.measureFrom && (settings.measureTo < 0 || done < settings.measureTo) &&
                             !runner.state().isGameOver();
        const size_t creatures = runner.state().world().creatures.size();
        // Drawing, when asked for, is timed with its update.
        const std::clock_t start = std::clock();
        runner.run(1, settings.draw ? &drawer : nullptr);
        const std::clock_t spent = std::clock() - start;
        if (counted) measured.add(done + 1, spent, creatures);
        if (settings.trace <= 0 || runner.updatesDone() % settings.trace != 0) continue;
        std::printf("%6d", runner.updatesDone());
        for (const auto& tank : runner.state().world().tanks) {
            std::printf("  P%d (%.0f, %.0f) %.2f rad %.2f", tank->playerIndex + 1, tank->x, tank->y, tank->angle,
                        tank->armour);
        }
        std::printf("  creatures %zu\n", runner.state().world().creatures.size());
    }

    const std::wstring& result = runner.state().getResultText();
    std::printf("updates %d\nresult %ls\nhash %016llx\n", runner.updatesDone(),
                result.empty() ? L"(running)" : result.c_str(), static_cast<unsigned long long>(runner.worldHash()));
    printEntities(runner.state().world());
    printCpuTimes(std::move(measured));
    return 0;
}
