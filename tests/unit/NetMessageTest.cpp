/*
 * Checks the network message codec from both directions: each sample message must decode back and
 * re-encode to the same bytes, and decode must refuse wrong lengths, null data, out-of-range
 * fields and unknown type tags. fullInputs builds the largest inputs message and oneOfEach gives
 * one sample of each message kind. Messages are compared by their encodings, so any field the
 * codec drops or alters shows up as a byte difference.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/net/NetMessage.h"

namespace {
using namespace net;

// Fills every block with the most inputs allowed, so the encoding reaches the largest size; the
// first test expects it to land exactly on kMaxMessageBytes.
Inputs fullInputs() {
    Inputs m;
    m.senderUpdate = 1234;
    m.acks = {1, 2, 3, 4};
    m.blockCount = kMaxMachines;
    for (int b = 0; b < kMaxMachines; ++b) {
        InputBlock& block = m.blocks[static_cast<size_t>(b)];
        block.machine = static_cast<uint8_t>(b);
        block.first = 1000u + static_cast<uint32_t>(b);
        block.count = kMaxInputsPerBlock;
        for (int i = 0; i < kMaxInputsPerBlock; ++i) {
            // Each machine's input sits in its own byte of MachineInput, shifted by 8 times the
            // machine number and masked to the control bits so decode accepts it. For b = 3 and i
            // = 5 this gives 5 << 24, the value checked in the first test.
            block.inputs[static_cast<size_t>(i)] = static_cast<MachineInput>((i & kControlBits) << (8 * b));
        }
    }
    return m;
}

std::vector<Message> oneOfEach() {
    Hello hello;
    hello.code = {'A', 'B', 'C', '2', '3', '4'};
    hello.seats = 2;
    Start start;
    start.seed = -77;
    start.players = 4;
    start.machines = 3;
    start.seatOwner = {0, 1, 2, kComputerOwner};
    start.inputDelay = 2;
    start.generator = 3;
    start.sessionLength = 7;
    start.handicaps = {50, 75, 125, 150};
    start.screenShake = kStrengthSteps;
    start.backgroundFlash = 1;
    Lobby lobby;
    lobby.players = 3;
    lobby.machines = 2;
    lobby.seatOwner = {1, 0, kComputerOwner, kComputerOwner};
    // The default-built Inputs is included so an inputs message with no blocks also round-trips.
    return {hello,
            lobby,
            Welcome{3},
            Refuse{RefuseReason::Full},
            start,
            fullInputs(),
            Inputs{},
            HashReport{600, 0x0123456789abcdefull},
            Dropped{2, 4321},
            OutOfSync{120, 1, 2}};
}

TEST(NetMessageTest, EveryMessageReadsBackAsWritten) {
    for (const Message& m : oneOfEach()) {
        const std::vector<uint8_t> bytes = encode(m);
        ASSERT_LE(bytes.size(), kMaxMessageBytes);
        Message back;
        ASSERT_TRUE(decode(bytes.data(), bytes.size(), back)) << "type " << m.index();
        EXPECT_EQ(back.index(), m.index());
        // Comparing re-encoded bytes checks every field without needing an equality operator for
        // each message kind.
        EXPECT_EQ(encode(back), bytes) << "type " << m.index();
    }
    Message back;
    const auto bytes = encode(fullInputs());
    ASSERT_TRUE(decode(bytes.data(), bytes.size(), back));
    EXPECT_EQ(std::get<Inputs>(back).blocks[3].inputs[5], MachineInput{5} << 24);
    // The fullest inputs message fills the limit to the byte, so any field added to the inputs
    // format would push it over.
    EXPECT_EQ(bytes.size(), kMaxMessageBytes);
}

TEST(NetMessageTest, TruncatedOrLengthenedMessagesAreRefused) {
    for (const Message& m : oneOfEach()) {
        std::vector<uint8_t> bytes = encode(m);
        Message out;
        // Every prefix, including size 0, must be refused, so decode cannot accept a message that
        // stops short at a field boundary.
        for (size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_FALSE(decode(bytes.data(), size, out)) << "type " << m.index() << " cut to " << size;
        }
        // One trailing byte is refused too, so decode requires the data to end exactly where the
        // message does.
        bytes.push_back(0);
        EXPECT_FALSE(decode(bytes.data(), bytes.size(), out)) << "type " << m.index() << " with a byte more";
    }
    Message out;
    EXPECT_FALSE(decode(nullptr, 4, out));
    const std::vector<uint8_t> huge(kMaxMessageBytes + 1, 5);
    EXPECT_FALSE(decode(huge.data(), huge.size(), out));
}

TEST(NetMessageTest, FieldsOutOfRangeAreRefused) {
    struct Case {
        const char* what;
        Message message;
    };
    Hello lowerCase;
    lowerCase.code = {'a', 'B', 'C', 'D', 'E', 'F'};
    Hello noSeats;
    noSeats.code = {'A', 'B', 'C', 'D', 'E', 'F'};
    noSeats.seats = 0;
    Start fivePlayers;
    fivePlayers.players = 5;
    Start ownerNotInMatch;
    ownerNotInMatch.machines = 2;
    // With two machines the numbers are 0 and 1, so owner 2 is outside the match; kComputerOwner
    // stands for a seat no machine owns.
    ownerNotInMatch.seatOwner = {0, 2, kComputerOwner, kComputerOwner};
    Start oddHandicap;
    // 110 lies between accepted values such as 75 and 125, which oneOfEach uses.
    oddHandicap.handicaps[2] = 110;
    Start fifthGenerator;
    fifthGenerator.generator = 4;
    Start noRounds;
    noRounds.sessionLength = 0;
    Start flashBeyondFull;
    // kStrengthSteps itself is accepted as screenShake in oneOfEach, so the range includes its top
    // value.
    flashBeyondFull.borderFlash = kStrengthSteps + 1;
    Lobby lobbyOwnerNotIn;
    lobbyOwnerNotIn.machines = 1;
    lobbyOwnerNotIn.seatOwner = {0, 1, kComputerOwner, kComputerOwner};
    Lobby lobbyOnePlayer;
    lobbyOnePlayer.players = 1;
    Inputs unknownBit = fullInputs();
    unknownBit.blocks[1].inputs[0] = 0x40u << 8;
    Inputs machineFive = fullInputs();
    machineFive.blocks[0].machine = 5;
    Inputs lateUpdate;
    lateUpdate.senderUpdate = kMaxUpdate + 1;
    const Case cases[] = {
        {"code in lower case", lowerCase},
        {"no seats", noSeats},
        {"welcome as the host", Welcome{0}},
        {"welcome as a fifth machine", Welcome{4}},
        {"refusal for no reason", Refuse{static_cast<RefuseReason>(0)}},
        {"five players", fivePlayers},
        {"seat of a machine not in the match", ownerNotInMatch},
        {"handicap between the steps", oddHandicap},
        {"a fifth pickup generator", fifthGenerator},
        {"a session of no rounds", noRounds},
        {"border flash beyond full", flashBeyondFull},
        {"lobby seat of a machine not in it", lobbyOwnerNotIn},
        {"lobby of one player", lobbyOnePlayer},
        {"input bit no control uses", unknownBit},
        {"block of a fifth machine", machineFive},
        {"clock beyond any match", lateUpdate},
        {"dropping the host", Dropped{0, 10}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = encode(c.message);
        Message out;
        // Each message is encoded as given, so the bad value reaches decode inside an otherwise
        // well-formed layout.
        EXPECT_FALSE(decode(bytes.data(), bytes.size(), out)) << c.what;
    }
    // Counts that promise more than the rules allow are refused before anything is read for them.
    std::vector<uint8_t> bytes = encode(fullInputs());
    // The test takes the offset to be a type byte, four bytes of sender update and sixteen of
    // acks, which places it on the block count.
    bytes[1 + 4 + 16] = kMaxMachines + 1;
    Message out;
    EXPECT_FALSE(decode(bytes.data(), bytes.size(), out));
    bytes = encode(fullInputs());
    // The first block's input count is taken to follow the block count, the block's machine byte
    // and its four-byte first update.
    bytes[1 + 4 + 16 + 1 + 1 + 4] = kMaxInputsPerBlock + 1;
    EXPECT_FALSE(decode(bytes.data(), bytes.size(), out));
    const uint8_t unknownType[] = {0, 9, 200};
    // Single-byte messages whose tags name no message kind.
    for (uint8_t type : unknownType) EXPECT_FALSE(decode(&type, 1, out)) << int(type);
}
} // namespace
