// Plays a match headless and prints the world hash:
//   match_runner [--seed N] [--players N] [--updates N] [--script FILE] [--draw] [--trace N]
// --trace prints every tank's place, heading and armour every N updates; --print-script
// prints the input script (generated from the seed unless a file is given) and stops.
//   match_runner --check-replay FILE
// plays a recorded match ("last-match.replay") headless and compares the world hash at every 60th update;
// exit status 0 when all agree, 1 when one differs, 2 when the file is refused.
//   match_runner --host PORT [--machines N] [--delay D] ... | --join HOST:PORT --code CODE ...
// plays the match online with the other machines, this one's seats scripted (see NetMatchRunner.h);
// --replay FILE writes this machine's replay, --fast plays up to 400 updates a second instead of 60.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "src/game/GamePlayState.h"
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
} // namespace

int main(int argc, char** argv) {
    int seed = 1;
    int players = 4;
    int updates = 3600;
    const char* scriptFile = nullptr;
    bool draw = false;
    int trace = 0;
    bool printScript = false;
    bool online = false;
    NetRunOptions net;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--check-replay") == 0 && hasValue) {
            return checkReplay(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            seed = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--players") == 0 && hasValue) {
            players = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--updates") == 0 && hasValue) {
            updates = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
            scriptFile = argv[++i];
        } else if (std::strcmp(argv[i], "--trace") == 0 && hasValue) {
            trace = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--print-script") == 0) {
            printScript = true;
        } else if (std::strcmp(argv[i], "--draw") == 0) {
            draw = true;
        } else if (std::strcmp(argv[i], "--host") == 0 && hasValue) {
            online = net.host = true;
            net.port = static_cast<uint16_t>(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--join") == 0 && hasValue) {
            online = true;
            const std::string to = argv[++i];
            const size_t colon = to.rfind(':');
            net.address = to.substr(0, colon);
            if (colon != std::string::npos) net.port = static_cast<uint16_t>(std::atoi(to.c_str() + colon + 1));
        } else if (std::strcmp(argv[i], "--code") == 0 && hasValue) {
            net.code = argv[++i];
        } else if (std::strcmp(argv[i], "--machines") == 0 && hasValue) {
            net.machines = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--delay") == 0 && hasValue) {
            net.inputDelay = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--replay") == 0 && hasValue) {
            net.replayFile = argv[++i];
        } else if (std::strcmp(argv[i], "--fast") == 0) {
            net.fast = true;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--seed N] [--players 2..4] [--updates N] [--script FILE] [--draw] [--trace N] "
                         "[--print-script] [--host PORT [--machines N] [--delay 0..3] | --join HOST:PORT --code CODE] "
                         "[--replay FILE] [--fast] | --check-replay FILE\n",
                         argv[0]);
            return 2;
        }
    }
    if (players < 2 || players > 4 || updates < 0) {
        std::fprintf(stderr, "players must be 2..4 and updates not negative\n");
        return 2;
    }

    if (online) {
        if (net.machines < 1 || net.machines > 4 || net.inputDelay > 3) {
            std::fprintf(stderr, "machines must be 1..4 and the delay 0..3\n");
            return 2;
        }
        net.seed = seed;
        net.players = players;
        net.updates = updates;
        return runNetMatch(net);
    }

    MatchRunner runner(seed, players);
    std::vector<MatchRunner::Input> script;
    if (scriptFile) {
        std::ifstream in(scriptFile);
        if (!in || !MatchRunner::parseScript(in, script)) {
            std::fprintf(stderr, "cannot read script %s\n", scriptFile);
            return 1;
        }
    } else {
        script = MatchRunner::generateScript(static_cast<uint32_t>(seed), players, updates);
    }
    if (printScript) {
        for (const auto& input : script) {
            std::printf("%d %ls %s\n", input.update, input.action.c_str(), input.pressed ? "down" : "up");
        }
        return 0;
    }
    runner.setScript(std::move(script));
    RecordingDrawer drawer;
    const int chunk = trace > 0 ? trace : updates;
    for (int done = 0; done < updates; done += chunk) {
        runner.run(std::min(chunk, updates - done), draw ? &drawer : nullptr);
        if (trace <= 0) continue;
        std::printf("%6d", runner.updatesDone());
        for (const auto& tank : runner.state().tanks) {
            std::printf("  P%d (%.0f, %.0f) %.2f rad %.2f", tank->playerIndex + 1, tank->x, tank->y, tank->angle,
                        tank->armour);
        }
        std::printf("\n");
    }

    const std::wstring& result = runner.state().getResultText();
    std::printf("updates %d\nresult %ls\nhash %016llx\n", runner.updatesDone(),
                result.empty() ? L"(running)" : result.c_str(), static_cast<unsigned long long>(runner.worldHash()));
    return 0;
}
