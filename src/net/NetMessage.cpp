/*
 * Turns the network Message variant into little-endian bytes and back, with one type byte first.
 * encode hands each variant to the write overload for its type. decode picks a read overload by
 * the type byte, and readAs then requires the payload to be used exactly. The read overloads check
 * every field's range, so a decoded message can be trusted to stay inside the arrays and limits
 * that NetSession indexes with. A Reader marks itself bad on the first short read, so the
 * overloads check ok() once at the end.
 */
#include "src/net/NetMessage.h"

namespace net {
namespace {
// The numeric values are the type bytes on the wire, so reordering or inserting entries changes
// the protocol. Zero is not a type, so a zero first byte never decodes.
enum class Type : uint8_t { Hello = 1, Welcome, Refuse, Start, Inputs, HashReport, Dropped, OutOfSync, Lobby };

// Appends to a caller-owned vector that must outlive the Writer.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& bytes) : bytes(bytes) {}
    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v) { put(v, 2); }
    void u32(uint32_t v) { put(v, 4); }
    void u64(uint64_t v) { put(v, 8); }

private:
    void put(uint64_t v, int n) {
        // The lowest byte goes first. For example, u16(0x1234) appends 0x34 and then 0x12.
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t>& bytes;
};

// Every read is checked against the end; one failed read spoils the rest, so callers check once at the end.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data(data), size(size) {}
    uint8_t u8() { return static_cast<uint8_t>(get(1)); }
    uint16_t u16() { return static_cast<uint16_t>(get(2)); }
    uint32_t u32() { return static_cast<uint32_t>(get(4)); }
    uint64_t u64() { return get(8); }
    bool ok() const { return good; }
    bool atEnd() const { return good && at == size; }

private:
    uint64_t get(size_t n) {
        // The check is written as size - at < n instead of at + n > size so that it cannot
        // overflow. Once good is false, every later read returns 0 without moving the read
        // position.
        if (!good || size - at < n) {
            good = false;
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(data[at + i]) << (8 * i);
        at += n;
        return v;
    }
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool good = true;
};

// Accepts any capital letter or digit, so decoding checks only the form of a code, not whether it
// uses the match code alphabet.
bool validCodeChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool validOwners(const std::array<uint8_t, kSeats>& owners, uint8_t machines) {
    for (uint8_t owner : owners) {
        // An owner must be a machine that exists in the match (below machines) or the computer
        // marker. For example, with 2 machines, the owners 0, 1 and 0xff pass and 2 fails.
        if (owner != kComputerOwner && owner >= machines) return false;
    }
    return true;
}

bool validInput(MachineInput input) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto byte = static_cast<uint8_t>(input >> (8 * seat));
        // Each seat byte may hold only the six control bits and the computer bit. A byte such as
        // 0x40 rejects the whole input.
        if ((byte & ~(kControlBits | kComputerBit)) != 0) return false;
    }
    return true;
}

// Layout: type byte, 16-bit version, the six code bytes as they are, then the seat count.
void write(Writer& w, const Hello& m) {
    w.u8(static_cast<uint8_t>(Type::Hello));
    w.u16(m.version);
    for (char c : m.code) w.u8(static_cast<uint8_t>(c));
    w.u8(m.seats);
}
void write(Writer& w, const Welcome& m) {
    w.u8(static_cast<uint8_t>(Type::Welcome));
    w.u8(m.machine);
}
void write(Writer& w, const Refuse& m) {
    w.u8(static_cast<uint8_t>(Type::Refuse));
    w.u8(static_cast<uint8_t>(m.reason));
}
void write(Writer& w, const Start& m) {
    w.u8(static_cast<uint8_t>(Type::Start));
    // The signed seed travels as its 32-bit pattern, and read turns it back into int32_t.
    w.u32(static_cast<uint32_t>(m.seed));
    w.u8(m.players);
    w.u8(m.machines);
    for (uint8_t owner : m.seatOwner) w.u8(owner);
    w.u8(m.inputDelay);
    w.u8(m.maxPickups);
    w.u8(m.generator);
    w.u8(m.sessionLength);
    for (uint8_t handicap : m.handicaps) w.u8(handicap);
    w.u8(m.screenShake);
    w.u8(m.backgroundFlash);
    w.u8(m.borderFlash);
}
void write(Writer& w, const Lobby& m) {
    w.u8(static_cast<uint8_t>(Type::Lobby));
    w.u8(m.players);
    w.u8(m.machines);
    for (uint8_t owner : m.seatOwner) w.u8(owner);
}
void write(Writer& w, const Inputs& m) {
    w.u8(static_cast<uint8_t>(Type::Inputs));
    w.u32(m.senderUpdate);
    for (uint32_t ack : m.acks) w.u32(ack);
    w.u8(m.blockCount);
    // The loop bounds keep the writer inside the fixed arrays even if a count field is larger than
    // they hold.
    for (int b = 0; b < m.blockCount && b < kMaxMachines; ++b) {
        const InputBlock& block = m.blocks[static_cast<size_t>(b)];
        w.u8(block.machine);
        w.u32(block.first);
        w.u8(block.count);
        for (int i = 0; i < block.count && i < kMaxInputsPerBlock; ++i) w.u32(block.inputs[static_cast<size_t>(i)]);
    }
}
void write(Writer& w, const HashReport& m) {
    w.u8(static_cast<uint8_t>(Type::HashReport));
    w.u32(m.update);
    w.u64(m.hash);
}
void write(Writer& w, const Dropped& m) {
    w.u8(static_cast<uint8_t>(Type::Dropped));
    w.u8(m.machine);
    w.u32(m.fromUpdate);
}
void write(Writer& w, const OutOfSync& m) {
    w.u8(static_cast<uint8_t>(Type::OutOfSync));
    w.u32(m.update);
    w.u64(m.hostHash);
    w.u64(m.otherHash);
}

bool read(Reader& r, Hello& m) {
    m.version = r.u16();
    for (char& c : m.code) {
        c = static_cast<char>(r.u8());
        // A truncated read yields 0, which fails this test, so returning early here also covers a
        // message that is too short.
        if (!validCodeChar(c)) return false;
    }
    m.seats = r.u8();
    // The seat count must be 1 to 4; r.ok() catches a missing final byte.
    return r.ok() && m.seats >= 1 && m.seats <= kSeats;
}
bool read(Reader& r, Welcome& m) {
    m.machine = r.u8();
    // Machine 0 is the host, so a welcomed joiner is 1 to kMaxMachines - 1.
    return r.ok() && m.machine >= 1 && m.machine < kMaxMachines;
}
bool read(Reader& r, Refuse& m) {
    const uint8_t reason = r.u8();
    m.reason = static_cast<RefuseReason>(reason);
    // Only the four known reasons pass, so refusalText always receives a named reason from a
    // decoded message.
    return r.ok() && reason >= static_cast<uint8_t>(RefuseReason::WrongCode) &&
           reason <= static_cast<uint8_t>(RefuseReason::Started);
}
bool read(Reader& r, Start& m) {
    m.seed = static_cast<int32_t>(r.u32());
    m.players = r.u8();
    m.machines = r.u8();
    for (uint8_t& owner : m.seatOwner) owner = r.u8();
    m.inputDelay = r.u8();
    m.maxPickups = r.u8();
    m.generator = r.u8();
    m.sessionLength = r.u8();
    for (uint8_t& handicap : m.handicaps) handicap = r.u8();
    m.screenShake = r.u8();
    m.backgroundFlash = r.u8();
    m.borderFlash = r.u8();
    // These bounds match the ranges the Start fields document: input delay at most 8, 1 to 4
    // pickups, generator 0 to 3, session length 1 to 7, and strengths up to kStrengthSteps.
    if (!r.ok() || m.players < 2 || m.players > kSeats || m.machines < 1 || m.machines > kMaxMachines ||
        m.inputDelay > 8 || m.maxPickups < 1 || m.maxPickups > 4 || m.generator > 3 || m.sessionLength < 1 ||
        m.sessionLength > 7 || m.screenShake > kStrengthSteps || m.backgroundFlash > kStrengthSteps ||
        m.borderFlash > kStrengthSteps) {
        return false;
    }
    for (uint8_t handicap : m.handicaps) {
        // Only 50, 75, 100, 125 and 150 pass.
        if (handicap < 50 || handicap > 150 || handicap % 25 != 0) return false;
    }
    return validOwners(m.seatOwner, m.machines);
}
bool read(Reader& r, Lobby& m) {
    m.players = r.u8();
    m.machines = r.u8();
    for (uint8_t& owner : m.seatOwner) owner = r.u8();
    return r.ok() && m.players >= 2 && m.players <= kSeats && m.machines >= 1 && m.machines <= kMaxMachines &&
           validOwners(m.seatOwner, m.machines);
}
bool read(Reader& r, Inputs& m) {
    m.senderUpdate = r.u32();
    for (uint32_t& ack : m.acks) {
        ack = r.u32();
        // A short read yields 0 here and passes this test. The r.ok() check below catches it.
        if (ack > kMaxUpdate) return false;
    }
    m.blockCount = r.u8();
    // blockCount is checked before the loop so that blocks[b] is never indexed past its four
    // entries.
    if (!r.ok() || m.senderUpdate > kMaxUpdate || m.blockCount > kMaxMachines) return false;
    for (int b = 0; b < m.blockCount; ++b) {
        InputBlock& block = m.blocks[static_cast<size_t>(b)];
        block.machine = r.u8();
        block.first = r.u32();
        block.count = r.u8();
        if (!r.ok() || block.machine >= kMaxMachines || block.count > kMaxInputsPerBlock ||
            block.first > kMaxUpdate - kMaxInputsPerBlock) {
            return false;
        }
        for (int i = 0; i < block.count; ++i) {
            MachineInput& input = block.inputs[static_cast<size_t>(i)];
            input = r.u32();
            // A truncated read gives input 0, which passes this test. The final r.ok() rejects the
            // message.
            if (!validInput(input)) return false;
        }
    }
    // Catches any short read after the last per-field check.
    return r.ok();
}
bool read(Reader& r, HashReport& m) {
    m.update = r.u32();
    m.hash = r.u64();
    return r.ok() && m.update <= kMaxUpdate;
}
bool read(Reader& r, Dropped& m) {
    m.machine = r.u8();
    m.fromUpdate = r.u32();
    return r.ok() && m.machine >= 1 && m.machine < kMaxMachines && m.fromUpdate <= kMaxUpdate;
}
bool read(Reader& r, OutOfSync& m) {
    m.update = r.u32();
    m.hostHash = r.u64();
    m.otherHash = r.u64();
    return r.ok() && m.update <= kMaxUpdate;
}

template <typename T>
bool readAs(Reader& r, Message& out) {
    T message;
    if (!read(r, message) || !r.atEnd()) return false;
    out = message;
    return true;
}
} // namespace

std::vector<uint8_t> encode(const Message& message) {
    std::vector<uint8_t> bytes;
    // 64 bytes covers every message except a large Inputs, which simply grows the vector.
    bytes.reserve(64);
    Writer writer(bytes);
    std::visit([&writer](const auto& m) { write(writer, m); }, message);
    return bytes;
}

bool decode(const uint8_t* data, size_t size, Message& out) {
    // An empty buffer has no type byte. The size cap is the largest Inputs message: 1 + 4 + 16 + 1
    // + 4 × 134 = 558 bytes.
    if (data == nullptr || size == 0 || size > kMaxMessageBytes) return false;
    // The Reader starts after the type byte, so its bounds cover only the payload.
    Reader r(data + 1, size - 1);
    switch (static_cast<Type>(data[0])) {
    case Type::Hello: return readAs<Hello>(r, out);
    case Type::Welcome: return readAs<Welcome>(r, out);
    case Type::Refuse: return readAs<Refuse>(r, out);
    case Type::Start: return readAs<Start>(r, out);
    case Type::Inputs: return readAs<Inputs>(r, out);
    case Type::HashReport: return readAs<HashReport>(r, out);
    case Type::Dropped: return readAs<Dropped>(r, out);
    case Type::OutOfSync: return readAs<OutOfSync>(r, out);
    case Type::Lobby: return readAs<Lobby>(r, out);
    }
    // Reached when the type byte names no enumerator, for example 0 or any value above 9.
    return false;
}

} // namespace net
