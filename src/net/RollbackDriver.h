#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "src/net/NetMessage.h"

namespace net {

/// Every seat's input for one update: the six controls and the computer bit.
using SeatInputs = std::array<uint8_t, kSeats>;

/// What rollback asks of a match: keep the world in a slot, bring it back, play one update.
class RollbackWorld {
public:
    virtual ~RollbackWorld() = default;
    /// Keeps the world as it is now in that slot (0..window), replacing what the slot held.
    virtual void save(int slot) = 0;
    /// Puts the world back as it was saved in that slot.
    virtual void restore(int slot) = 0;
    /// Plays one update with these inputs.
    virtual void advance(const SeatInputs& inputs) = 0;
    /// The world hash now.
    virtual uint64_t hash() const = 0;
    /// Whether the world has come to a point (a round's end) it must not pass before every input of the updates
    /// played so far is known: nothing after it could be rolled back.
    virtual bool holdsForConfirmation() const { return false; }
};

/// Who plays which seat and how far ahead of the confirmed inputs a machine may run.
struct RollbackConfig {
    int machines = 2;
    int localMachine = 0;
    std::array<uint8_t, kSeats> seatOwner{0, 1, kComputerOwner, kComputerOwner};
    /// Updates played ahead of the last confirmed one at most; 0 plays in lockstep and never saves a world.
    int window = 8;
    /// A local input is played this many updates after it was given.
    int inputDelay = 0;
};

/// Plays a match whose remote inputs arrive late: a missing input is predicted (the machine's last known input
/// held); when the real one differs, the world goes back to the first wrong update and is played again to the
/// present before the next update. Knows nothing of sockets: the session feeds it inputs and sends what it asks.
class RollbackDriver {
public:
    RollbackDriver(RollbackWorld& world, const RollbackConfig& config);

    /// The local machine's input, played `inputDelay` updates after the present one.
    void addLocalInput(MachineInput input);
    /// Whether the local input for the next step has been given.
    bool needsLocalInput() const;
    /// A remote machine's input for an update; repeats are ignored. False when it contradicts an input already
    /// known or lies too far ahead: the sender is at fault.
    bool addRemoteInput(int machine, uint32_t update, MachineInput input);
    /// A machine left: from `fromUpdate` on the computer plays its seats. False when the update is already
    /// confirmed with other inputs.
    bool dropMachine(int machine, uint32_t fromUpdate);

    /// Rolls back when an input was mispredicted, then plays one update unless the window is full.
    /// False when it must wait for remote inputs.
    bool step();
    /// Only the first half of a step: when an input was mispredicted, goes back and plays again to the present.
    void correct();

    /// Updates played so far.
    uint32_t currentUpdate() const { return current; }
    /// Every update before this one was played with final inputs.
    uint32_t confirmedUpdate() const;
    /// The first update of that machine whose input is not known yet.
    uint32_t knownUntil(int machine) const { return known[static_cast<size_t>(machine)]; }
    /// The update from which the computer plays that machine's seats; kNever while it plays.
    uint32_t droppedFrom(int machine) const { return dropped[static_cast<size_t>(machine)]; }
    /// A machine's known input for an update (before knownUntil).
    MachineInput inputOf(int machine, uint32_t update) const;
    /// Every seat's final input for a confirmed update.
    SeatInputs confirmedInputs(uint32_t update) const;
    /// World hashes of confirmed updates (every 60th) not taken before, oldest first.
    std::vector<HashReport> takeConfirmedHashes();
    const RollbackConfig& getConfig() const { return config; }

    /// Rollbacks so far and the updates they played again in all.
    int rollbacks() const { return rollbackCount; }
    int updatesReplayed() const { return replayedCount; }

    static constexpr uint32_t kNever = 0xffffffffu;
    static constexpr int kHashInterval = 60;
    /// Inputs further ahead of what is known are refused.
    static constexpr uint32_t kMaxAhead = 256;

private:
    MachineInput effectiveInput(int machine, uint32_t update) const;
    SeatInputs combine(const std::array<MachineInput, kMaxMachines>& inputs) const;
    void play(uint32_t update);
    void store(int machine, uint32_t update, MachineInput input);
    void markWrong(uint32_t update);
    /// The first update some input of a machine that matters is missing for; kNever when none is.
    uint32_t inputsKnown() const;

    RollbackWorld& world;
    RollbackConfig config;
    uint32_t current = 0;
    uint32_t firstWrong = kNever;
    std::array<uint32_t, kMaxMachines> known{};
    std::array<uint32_t, kMaxMachines> dropped{};
    // Machines that play no seat (a joiner beyond the players) are never waited for.
    std::array<bool, kMaxMachines> waitedFor{};
    // Every input of the match, per machine, with whether it has arrived (inputs may come out of order).
    std::array<std::vector<MachineInput>, kMaxMachines> inputs;
    std::array<std::vector<uint8_t>, kMaxMachines> present;
    // What each update was played with, per machine: a late input is compared with it.
    std::vector<std::array<MachineInput, kMaxMachines>> used;
    std::vector<HashReport> pendingHashes;
    int rollbackCount = 0;
    int replayedCount = 0;
};

} // namespace net
