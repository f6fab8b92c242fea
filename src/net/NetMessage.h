#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace net {

constexpr int kMaxMachines = 4;
constexpr int kSeats = 4;
constexpr uint16_t kProtocolVersion = 2;
constexpr size_t kCodeLength = 6;
/// Inputs of one machine that one message carries at most: the newest update and the unacknowledged ones before it.
constexpr int kMaxInputsPerBlock = 32;
/// Updates beyond this (77 hours at 60 per second) are refused as nonsense.
constexpr uint32_t kMaxUpdate = 1u << 24;
/// A seat's input: the six controls in the low bits, and the bit that hands the seat to the computer.
constexpr uint8_t kControlBits = 0x3f;
constexpr uint8_t kComputerBit = 0x80;
/// The seat owner that means "a computer player on every machine".
constexpr uint8_t kComputerOwner = 0xff;

/// One machine's input for one update: a byte per seat, only the bytes of its own seats set.
using MachineInput = uint32_t;

/// A joiner's first words: the protocol, the match code and how many seats it brings.
struct Hello {
    uint16_t version = kProtocolVersion;
    std::array<char, kCodeLength> code{};
    uint8_t seats = 1;
};
/// The host took the joiner in as that machine (1..3).
struct Welcome {
    uint8_t machine = 1;
};
enum class RefuseReason : uint8_t { WrongCode = 1, Full = 2, Version = 3, Started = 4 };
/// The host will not take the joiner; it disconnects right after.
struct Refuse {
    RefuseReason reason = RefuseReason::WrongCode;
};
/// A strength setting (shake, flashes) on the wire: 0..kStrengthSteps stands for 0..1.
constexpr uint8_t kStrengthSteps = 200;
/// The match's settings, the host's: every machine builds the same match from them.
struct Start {
    int32_t seed = 0;
    uint8_t players = 2;
    uint8_t machines = 2;
    std::array<uint8_t, kSeats> seatOwner{};
    uint8_t inputDelay = 0;
    uint8_t maxPickups = 2;
    /// The pickup generator's place in the options screen's list (0..3).
    uint8_t generator = 1;
    /// Round wins that end the session (1..7).
    uint8_t sessionLength = 1;
    /// Damage each seat takes, in percent (50..150 in steps of 25).
    std::array<uint8_t, kSeats> handicaps{100, 100, 100, 100};
    /// The screen's shake and flashes, which the world's colours follow (0..kStrengthSteps).
    uint8_t screenShake = 20;
    uint8_t backgroundFlash = 0;
    uint8_t borderFlash = 100;
};
/// Host, in the lobby: who would play which seat if the match started now; sent whenever that changes.
struct Lobby {
    uint8_t players = 2;
    uint8_t machines = 1;
    std::array<uint8_t, kSeats> seatOwner{};
};
/// Consecutive inputs of one machine, from update `first` on.
struct InputBlock {
    uint8_t machine = 0;
    uint32_t first = 0;
    uint8_t count = 0;
    std::array<MachineInput, kMaxInputsPerBlock> inputs{};
};
/// Sent every update: the sender's clock, what it has of every machine's inputs (the next update it still
/// needs of each) and the inputs the receiver has not acknowledged yet.
struct Inputs {
    uint32_t senderUpdate = 0;
    std::array<uint32_t, kMaxMachines> acks{};
    uint8_t blockCount = 0;
    std::array<InputBlock, kMaxMachines> blocks{};
};
/// The world hash after a confirmed update.
struct HashReport {
    uint32_t update = 0;
    uint64_t hash = 0;
};
/// A machine left or fell silent: from `fromUpdate` on its seats are the computer's.
struct Dropped {
    uint8_t machine = 0;
    uint32_t fromUpdate = 0;
};
/// Two machines' worlds differ after `update`: the match stops everywhere.
struct OutOfSync {
    uint32_t update = 0;
    uint64_t hostHash = 0;
    uint64_t otherHash = 0;
};

using Message = std::variant<Hello, Welcome, Refuse, Start, Inputs, HashReport, Dropped, OutOfSync, Lobby>;

/// Largest encoded message (an Inputs message carrying four full blocks).
constexpr size_t kMaxMessageBytes = 1 + 4 + 4 * kMaxMachines + 1 + kMaxMachines * (1 + 4 + 1 + 4 * kMaxInputsPerBlock);

/// The bytes of a message, little-endian, one type byte first.
std::vector<uint8_t> encode(const Message& message);
/// Reads one message; false for anything truncated, oversized, of an unknown type or with a field out of range.
bool decode(const uint8_t* data, size_t size, Message& out);

} // namespace net
