#pragma once

#include <memory>

#include "src/replay/Replay.h"

/// Plays a replay headless, from its seed, and compares the world hash at every 60th update with the
/// recorded one.
struct ReplayCheck {
    int updatesRun = 0;
    int hashesCompared = 0;
    int firstMismatch = -1; ///< the first update whose hash differed; -1 when all agreed
    std::wstring result;    ///< the match's result line at the end

    /// Runs the whole replay.
    static ReplayCheck run(const std::shared_ptr<Replay>& replay);
};
