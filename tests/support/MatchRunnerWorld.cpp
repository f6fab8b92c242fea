/*
 * Adapts MatchRunner to net::RollbackWorld: save, restore and advance pass straight to the play
 * state's slot saving, slot restoring and online stepping, and hash uses the runner's world hash.
 * Seats owned by net::kComputerOwner go to the computer when the runner is built. heldControls
 * turns a script into the control byte a seat holds at each update.
 */
#include "tests/support/MatchRunnerWorld.h"

#include "src/ai/ComputerLevel.h"
#include "src/game/GamePlayState.h"

namespace {
// Reads only the first four seats of the owner table.
std::array<bool, 4> computerSeats(const std::array<uint8_t, net::kSeats>& seatOwner) {
    std::array<bool, 4> computer{};
    for (size_t seat = 0; seat < computer.size(); ++seat) computer[seat] = seatOwner[seat] == net::kComputerOwner;
    return computer;
}
} // namespace

MatchRunnerWorld::MatchRunnerWorld(int32_t seed, int players, const std::array<uint8_t, net::kSeats>& seatOwner)
    : runner(std::make_unique<MatchRunner>(seed, players, computerSeats(seatOwner))) {
    // Called before any update, so everything the play state holds back waits for confirm.
    runner->state().holdUntilConfirmed();
}

void MatchRunnerWorld::save(int slot) {
    runner->state().saveUpdate(slot);
}

void MatchRunnerWorld::restore(int slot) {
    runner->state().restoreUpdate(slot);
}

void MatchRunnerWorld::advance(const net::SeatInputs& inputs) {
    runner->state().stepOnline(inputs);
}

void MatchRunnerWorld::confirm(uint32_t updates) {
    runner->state().confirmUpdates(static_cast<int>(updates));
}

// Entries due at or before an update apply before that update's byte is stored, as in
// MatchRunner::run. Example: "10 P2Left down" and "30 P2Left up" for seat 1 set Left's bit at
// indices 10 through 29. Other seats' entries and unknown names are skipped, and zero or negative
// `updates` gives an empty vector.
std::vector<uint8_t> MatchRunnerWorld::heldControls(const std::vector<MatchRunner::Input>& script, int seat,
                                                    int updates) {
    std::vector<uint8_t> held(static_cast<size_t>(updates > 0 ? updates : 0), 0);
    const std::wstring prefix = L"P" + std::to_wstring(seat + 1);
    uint8_t now = 0;
    size_t next = 0;
    for (int u = 0; u < updates; ++u) {
        for (; next < script.size() && script[next].update <= u; ++next) {
            const MatchRunner::Input& input = script[next];
            if (input.action.compare(0, prefix.size(), prefix) != 0) continue;
            for (int control = 0; control < kControlCount; ++control) {
                if (input.action.substr(prefix.size()) != controlName(control)) continue;
                const auto bit = static_cast<uint8_t>(1u << control);
                now = input.pressed ? static_cast<uint8_t>(now | bit) : static_cast<uint8_t>(now & ~bit);
            }
        }
        held[static_cast<size_t>(u)] = now;
    }
    return held;
}
