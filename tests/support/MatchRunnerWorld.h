#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/net/RollbackDriver.h"
#include "tests/support/MatchRunner.h"

/// The headless match as a world the rollback driver plays: each seat's input byte becomes presses and releases
/// of its controls, and the computer bit hands the seat to the computer.
class MatchRunnerWorld : public net::RollbackWorld {
public:
    MatchRunnerWorld(int32_t seed, int players, const std::array<uint8_t, net::kSeats>& seatOwner);

    /// The match cannot be kept and brought back yet: the driver plays it in lockstep (window 0).
    void save(int) override {}
    void restore(int) override {}
    void advance(const net::SeatInputs& inputs) override;
    uint64_t hash() const override { return runner->worldHash(); }

    MatchRunner& getRunner() { return *runner; }
    /// A seat's held controls at every update of a script (the six control bits).
    static std::vector<uint8_t> heldControls(const std::vector<MatchRunner::Input>& script, int seat, int updates);

private:
    std::unique_ptr<MatchRunner> runner;
    net::SeatInputs held{};
};
