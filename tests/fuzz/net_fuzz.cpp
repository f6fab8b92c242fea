// Network messages as they arrive from a peer: each input is a series of messages, each one a two-byte length (low byte
// first) and that many bytes. An accepted message must write back to the same bytes; accepted inputs and departures go
// to a rollback driver, which must keep its promises whatever they say.
#include <cstdint>
#include <cstring>

#include "src/net/NetMessage.h"
#include "src/net/RollbackDriver.h"
#include "tests/support/FakeRollbackWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FakeRollbackWorld world;
    net::RollbackConfig config;
    config.machines = 4;
    config.seatOwner = {0, 1, 2, 3};
    config.inputDelay = 1;
    net::RollbackDriver driver(world, config);
    size_t at = 0;
    for (int messages = 0; messages < 64 && at + 2 <= size; ++messages) {
        const size_t length = data[at] | static_cast<size_t>(data[at + 1]) << 8;
        at += 2;
        const size_t take = length < size - at ? length : size - at;
        net::Message message;
        if (net::decode(data + at, take, message)) {
            if (net::encode(message) != std::vector<uint8_t>(data + at, data + at + take)) __builtin_trap();
            if (const auto* inputs = std::get_if<net::Inputs>(&message)) {
                for (int b = 0; b < inputs->blockCount; ++b) {
                    const net::InputBlock& block = inputs->blocks[static_cast<size_t>(b)];
                    for (int i = 0; i < block.count; ++i) {
                        driver.addRemoteInput(block.machine, block.first + static_cast<uint32_t>(i),
                                              block.inputs[static_cast<size_t>(i)]);
                    }
                }
            } else if (const auto* dropped = std::get_if<net::Dropped>(&message)) {
                driver.dropMachine(dropped->machine, dropped->fromUpdate);
            }
        }
        at += take;
        for (int s = 0; s < 4; ++s) {
            if (driver.needsLocalInput()) driver.addLocalInput(static_cast<net::MachineInput>(messages & 0x3f));
            driver.step();
        }
        if (driver.confirmedUpdate() > driver.currentUpdate()) __builtin_trap();
        if (world.deepestRestore > config.window) __builtin_trap();
        if (world.updates != static_cast<int>(driver.currentUpdate())) __builtin_trap();
    }
    return 0;
}
