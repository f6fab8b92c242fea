#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/net/RollbackDriver.h"
#include "tests/support/MatchRunner.h"

/// The headless match as a world the rollback driver plays, as the game plays an online round: each seat's input
/// byte becomes presses and releases of its controls, the computer bit hands the seat to the computer, and the
/// play state is saved and restored whole.
class MatchRunnerWorld : public net::RollbackWorld {
public:
    MatchRunnerWorld(int32_t seed, int players, const std::array<uint8_t, net::kSeats>& seatOwner);

    void save(int slot) override;
    void restore(int slot) override;
    void advance(const net::SeatInputs& inputs) override;
    uint64_t hash() const override { return runner->worldHash(); }
    /// The first `updates` updates are final: what they held back comes out.
    void confirm(uint32_t updates);

    MatchRunner& getRunner() { return *runner; }
    /// A seat's held controls at every update of a script (the six control bits).
    static std::vector<uint8_t> heldControls(const std::vector<MatchRunner::Input>& script, int seat, int updates);

private:
    std::unique_ptr<MatchRunner> runner;
};
