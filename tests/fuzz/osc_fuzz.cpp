// OSC messages built from any address and arguments, and "--oscOutput" values: the encoding is
// a whole number of 4-byte words whose address and type tags end in a zero byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

#include "src/options/OscDestination.h"
#include "src/osc/Message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    OscDestination destination;
    std::wstring value;
    // Each byte is widened through unsigned char, so bytes 0x80 to 0xFF become code points 128 to
    // 255 rather than negative values.
    for (char c : input.ConsumeRandomLengthString(40)) value.push_back(static_cast<unsigned char>(c));
    if (OscDestination::parse(value, destination) && (destination.port < 1 || destination.port > 65535))
        __builtin_trap();

    OSC::Message message;
    const std::string address = input.ConsumeRandomLengthString(256);
    message.setAddress(address);
    // The second round appends more arguments to a message already measured, so the encoding is
    // checked again after it grows.
    for (int round = 0; round < 2; ++round) {
        const int arguments = input.ConsumeIntegralInRange(0, 24);
        for (int i = 0; i < arguments; ++i) {
            switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0: message.addInt(input.ConsumeIntegral<int32_t>()); break;
            case 1: message.addFloat(input.ConsumeFloatingPoint<float>()); break;
            default: message.addString(input.ConsumeRandomLengthString(64)); break;
            }
        }
        const int length = message.getSize();
        const uint8_t* bytes = message.getData();
        if (length <= 0 || length % 4 != 0 || bytes == nullptr) __builtin_trap();
        // The search stops at the message length, so the address must end in a zero byte inside
        // the encoding.
        const size_t addressEnd = strnlen(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
        if (addressEnd >= static_cast<size_t>(length)) __builtin_trap();
        // An address with an embedded zero byte ends early in the encoding, so the exact-length
        // check only applies without one.
        if (address.find('\0') == std::string::npos && addressEnd != address.size()) __builtin_trap();
    }
    return 0;
}
