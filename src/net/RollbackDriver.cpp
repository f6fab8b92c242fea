/*
 * Keeps every machine's inputs per update, plays the world forward on known or predicted inputs,
 * and when a late input differs from what an update was played with, restores the world saved
 * before the first wrong update and plays again to the present. store fills the per-machine tables
 * and moves known forward. addRemoteInput and dropMachine note the first wrong update through
 * markWrong, and step and correct act on it. play records each update's inputs, saves the world
 * before advancing, and queues a hash every 60th update until takeConfirmedHashes hands it out
 * once confirmed.
 */
#include "src/net/RollbackDriver.h"

#include <algorithm>

namespace net {

RollbackDriver::RollbackDriver(RollbackWorld& world, const RollbackConfig& config) : world(world), config(config) {
    dropped.fill(kNever);
    for (int seat = 0; seat < kSeats; ++seat) {
        const uint8_t owner = config.seatOwner[static_cast<size_t>(seat)];
        // Only machines owning a seat are waited for; an owner at or past kMaxMachines is skipped.
        if (owner < kMaxMachines) waitedFor[owner] = true;
    }
    waitedFor[static_cast<size_t>(config.localMachine)] = true;
    // Nobody gives inputs for the first updates of the delay: they are empty on every machine.
    for (int m = 0; m < kMaxMachines; ++m) {
        // With an inputDelay of 2, updates 0 and 1 are stored as 0 for every machine, so known
        // starts at 2 and the first local input lands on update 2.
        for (uint32_t u = 0; u < static_cast<uint32_t>(config.inputDelay); ++u) store(m, u, 0);
    }
}

void RollbackDriver::store(int machine, uint32_t update, MachineInput input) {
    auto& values = inputs[static_cast<size_t>(machine)];
    auto& arrived = present[static_cast<size_t>(machine)];
    if (values.size() <= update) {
        // Both tables grow 64 past the update; new slots hold 0 and are marked absent.
        values.resize(update + 64, 0);
        arrived.resize(update + 64, 0);
    }
    values[update] = input;
    arrived[update] = 1;
    // known only moves past consecutive arrivals: with 0..4 present and 6 arriving, it stays 5
    // until 5 comes, then jumps to 7.
    uint32_t& next = known[static_cast<size_t>(machine)];
    while (next < arrived.size() && arrived[next]) ++next;
}

bool RollbackDriver::needsLocalInput() const {
    // With current 10 and an inputDelay of 2, a local input is wanted while known is 12 or less.
    return known[static_cast<size_t>(config.localMachine)] <= current + static_cast<uint32_t>(config.inputDelay);
}

void RollbackDriver::addLocalInput(MachineInput input) {
    if (!needsLocalInput()) return;
    // The input goes to the first local update still missing, which is current + inputDelay once
    // caught up.
    store(config.localMachine, known[static_cast<size_t>(config.localMachine)], input);
}

bool RollbackDriver::addRemoteInput(int machine, uint32_t update, MachineInput input) {
    if (machine < 0 || machine >= config.machines || machine == config.localMachine) return false;
    const auto m = static_cast<size_t>(machine);
    // This bounds how far one remote message can make store grow the tables.
    if (update >= known[m] + kMaxAhead) return false;
    // A repeat must match the input already stored; a different value is refused.
    if (update < inputs[m].size() && present[m][update]) return inputs[m][update] == input;
    // Inputs after a machine was dropped are the computer's; the machine's own are not wanted any more.
    if (update >= dropped[m]) return true;
    store(machine, update, input);
    // Only an update already played can have been mispredicted; used holds what it was played
    // with.
    if (update < current && used[update][m] != input) markWrong(update);
    return true;
}

bool RollbackDriver::dropMachine(int machine, uint32_t fromUpdate) {
    if (machine < 0 || machine >= config.machines || machine == config.localMachine) return false;
    const auto m = static_cast<size_t>(machine);
    // A second drop of the same machine succeeds only if it names the same update.
    if (dropped[m] != kNever) return dropped[m] == fromUpdate;
    // Refused when the machine's own inputs are already known past fromUpdate.
    if (known[m] > fromUpdate) return false;
    dropped[m] = fromUpdate;
    // Only the first played update whose input differs needs marking; the replay covers everything
    // after it.
    for (uint32_t u = fromUpdate; u < current; ++u) {
        if (used[u][m] != effectiveInput(machine, u)) {
            markWrong(u);
            break;
        }
    }
    return true;
}

void RollbackDriver::markWrong(uint32_t update) {
    // The earliest mark wins, so several late inputs lead to one rollback from the oldest.
    firstWrong = std::min(firstWrong, update);
}

MachineInput RollbackDriver::effectiveInput(int machine, uint32_t update) const {
    const auto m = static_cast<size_t>(machine);
    // After a drop, the machine's input sets kComputerBit in the byte of each seat it owns, e.g.
    // seats 1 and 3 give the bit shifted by 8 and by 24.
    if (update >= dropped[m]) {
        MachineInput computer = 0;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (config.seatOwner[static_cast<size_t>(seat)] == machine)
                computer |= MachineInput{kComputerBit} << (8 * seat);
        }
        return computer;
    }
    if (update < inputs[m].size() && present[m][update]) return inputs[m][update];
    // Not arrived yet: the machine is taken to hold its last known input.
    return known[m] > 0 ? inputs[m][known[m] - 1] : 0;
}

MachineInput RollbackDriver::inputOf(int machine, uint32_t update) const {
    return effectiveInput(machine, update);
}

SeatInputs RollbackDriver::combine(const std::array<MachineInput, kMaxMachines>& machineInputs) const {
    SeatInputs seats{};
    for (int seat = 0; seat < kSeats; ++seat) {
        const uint8_t owner = config.seatOwner[static_cast<size_t>(seat)];
        if (owner == kComputerOwner || owner >= kMaxMachines) continue;
        // Machine inputs pack one byte per seat at bit 8*seat; a seat takes only its owner's byte.
        seats[static_cast<size_t>(seat)] = static_cast<uint8_t>(machineInputs[owner] >> (8 * seat));
    }
    return seats;
}

SeatInputs RollbackDriver::confirmedInputs(uint32_t update) const {
    std::array<MachineInput, kMaxMachines> machineInputs{};
    for (int m = 0; m < config.machines; ++m) machineInputs[static_cast<size_t>(m)] = effectiveInput(m, update);
    return combine(machineInputs);
}

uint32_t RollbackDriver::inputsKnown() const {
    uint32_t until = kNever;
    for (int m = 0; m < config.machines; ++m) {
        const auto i = static_cast<size_t>(m);
        // A dropped machine stops holding things back once its inputs are known up to the drop.
        if (!waitedFor[i] || (dropped[i] != kNever && known[i] >= dropped[i])) continue;
        until = std::min(until, known[i]);
    }
    return until;
}

uint32_t RollbackDriver::confirmedUpdate() const {
    // A pending misprediction keeps the updates from firstWrong on from counting as final.
    return std::min({current, firstWrong, inputsKnown()});
}

void RollbackDriver::play(uint32_t update) {
    std::array<MachineInput, kMaxMachines> machineInputs{};
    for (int m = 0; m < config.machines; ++m) machineInputs[static_cast<size_t>(m)] = effectiveInput(m, update);
    if (used.size() <= update) used.resize(update + 1);
    used[update] = machineInputs;
    // The save happens before advancing, so restoring this slot brings the world back to the start
    // of this update; slots cycle through window + 1.
    if (config.window > 0) world.save(static_cast<int>(update % static_cast<uint32_t>(config.window + 1)));
    world.advance(combine(machineInputs));
    const uint32_t after = update + 1;
    // Hashes are taken after updates 60, 120 and so on.
    if (after % kHashInterval != 0) return;
    const HashReport report{after, world.hash()};
    // A replay recomputes the hash of the same update and replaces the queued one rather than
    // adding a second.
    auto it = std::find_if(pendingHashes.begin(), pendingHashes.end(),
                           [after](const HashReport& h) { return h.update == after; });
    if (it != pendingHashes.end()) {
        *it = report;
    } else {
        pendingHashes.push_back(report);
    }
}

bool RollbackDriver::step() {
    correct();
    if (world.holdsForConfirmation()) return false;
    const uint32_t until = inputsKnown();
    // With inputs known until 10 and a window of 8, play stops at update 18; a window of 0 stops
    // at until, in lockstep.
    if (until != kNever && current >= until + static_cast<uint32_t>(config.window)) return false;
    if (needsLocalInput()) return false;
    play(current);
    ++current;
    return true;
}

void RollbackDriver::correct() {
    if (firstWrong < current) {
        const uint32_t target = firstWrong;
        world.restore(static_cast<int>(target % static_cast<uint32_t>(config.window + 1)));
        const uint32_t present = current;
        ++rollbackCount;
        replayedCount += static_cast<int>(present - target);
        for (uint32_t u = target; u < present; ++u) play(u);
    }
    // The mark is cleared after the replay, which played every update again with the inputs now
    // known.
    firstWrong = kNever;
}

std::vector<HashReport> RollbackDriver::takeConfirmedHashes() {
    std::vector<HashReport> done;
    const uint32_t confirmed = confirmedUpdate();
    // stable_partition keeps the hashes oldest first while moving the confirmed ones to the front.
    auto firstOpen = std::stable_partition(pendingHashes.begin(), pendingHashes.end(),
                                           [confirmed](const HashReport& h) { return h.update <= confirmed; });
    done.assign(pendingHashes.begin(), firstOpen);
    pendingHashes.erase(pendingHashes.begin(), firstOpen);
    return done;
}

} // namespace net
