// Plays a match headless and prints the world hash:
//   match_runner [--seed N] [--players N] [--updates N] [--script FILE] [--draw]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "game/GamePlayState.h"
#include "support/MatchRunner.h"
#include "support/RecordingDrawer.h"

int main(int argc, char** argv) {
    int seed = 1;
    int players = 4;
    int updates = 3600;
    const char* scriptFile = nullptr;
    bool draw = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            seed = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--players") == 0 && hasValue) {
            players = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--updates") == 0 && hasValue) {
            updates = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
            scriptFile = argv[++i];
        } else if (std::strcmp(argv[i], "--draw") == 0) {
            draw = true;
        } else {
            std::fprintf(stderr, "usage: %s [--seed N] [--players 2..4] [--updates N] [--script FILE] [--draw]\n",
                         argv[0]);
            return 2;
        }
    }
    if (players < 2 || players > 4 || updates < 0) {
        std::fprintf(stderr, "players must be 2..4 and updates not negative\n");
        return 2;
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
    runner.setScript(std::move(script));
    RecordingDrawer drawer;
    runner.run(updates, draw ? &drawer : nullptr);

    const std::wstring& result = runner.state().getResultText();
    std::printf("updates %d\nresult %ls\nhash %016llx\n", runner.updatesDone(), result.empty() ? L"(running)" : result.c_str(),
                static_cast<unsigned long long>(runner.worldHash()));
    return 0;
}
