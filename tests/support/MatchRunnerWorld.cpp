#include "tests/support/MatchRunnerWorld.h"

#include "src/ai/ComputerLevel.h"
#include "src/game/GamePlayState.h"

namespace {
std::array<bool, 4> computerSeats(const std::array<uint8_t, net::kSeats>& seatOwner) {
    std::array<bool, 4> computer{};
    for (size_t seat = 0; seat < computer.size(); ++seat) computer[seat] = seatOwner[seat] == net::kComputerOwner;
    return computer;
}

std::wstring actionName(int seat, int control) {
    return L"P" + std::to_wstring(seat + 1) + controlName(control);
}
} // namespace

MatchRunnerWorld::MatchRunnerWorld(int32_t seed, int players, const std::array<uint8_t, net::kSeats>& seatOwner)
    : runner(std::make_unique<MatchRunner>(seed, players, computerSeats(seatOwner))) {}

void MatchRunnerWorld::advance(const net::SeatInputs& inputs) {
    GamePlayState& state = runner->state();
    for (int seat = 0; seat < net::kSeats; ++seat) {
        const uint8_t now = inputs[static_cast<size_t>(seat)];
        uint8_t& before = held[static_cast<size_t>(seat)];
        if (before & net::kComputerBit) continue;
        // The seat's person left: the controls it held are let go, and the computer plays on.
        const uint8_t controls = (now & net::kComputerBit) ? 0 : now;
        for (int control = 0; control < kControlCount; ++control) {
            const auto bit = static_cast<uint8_t>(1u << control);
            if ((controls & bit) && !(before & bit)) state.keyPressed(actionName(seat, control), L"", 0);
            if (!(controls & bit) && (before & bit)) state.keyReleased(actionName(seat, control), L"", 0);
        }
        if (now & net::kComputerBit) state.setMatchSeat(seat, true, 1);
        before = now;
    }
    runner->run(1);
}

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
