#include "src/osc/Message.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace OSC {
namespace {
// A string with its terminating zero, padded to a multiple of 4.
int paddedLength(const std::string& text) {
    return static_cast<int>((text.size() / 4 + 1) * 4);
}

std::uint8_t* writeString(std::uint8_t* out, const std::string& text) {
    std::copy(text.begin(), text.end(), out); // the buffer is zeroed, so the padding is already there
    return out + paddedLength(text);
}

std::uint8_t* writeBigEndian(std::uint8_t* out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
    return out + 4;
}
} // namespace

void Message::addInt(std::int32_t value) {
    typeTags += 'i';
    intArgs.push_back(value);
}

void Message::addFloat(float value) {
    typeTags += 'f';
    floatArgs.push_back(value);
}

void Message::addString(const std::string& value) {
    typeTags += 's';
    stringArgs.push_back(value);
}

int Message::getSize() {
    int n = paddedLength(address) + paddedLength(typeTags);
    n += 4 * static_cast<int>(intArgs.size() + floatArgs.size());
    for (const std::string& text : stringArgs) n += paddedLength(text);
    size = n;
    if (n > capacity) {
        buffer = std::make_unique<std::uint8_t[]>(n);
        capacity = n;
    }
    return n;
}

const std::uint8_t* Message::getData() {
    // Sized here again, so arguments added since the last getSize can never run past the buffer.
    getSize();
    std::memset(buffer.get(), 0, size);
    std::uint8_t* out = writeString(buffer.get(), address);
    out = writeString(out, typeTags);
    std::size_t nextInt = 0, nextFloat = 0, nextString = 0;
    for (std::size_t i = 1; i < typeTags.size(); ++i) {
        switch (typeTags[i]) {
        case 'i': out = writeBigEndian(out, static_cast<std::uint32_t>(intArgs[nextInt++])); break;
        case 'f': out = writeBigEndian(out, std::bit_cast<std::uint32_t>(floatArgs[nextFloat++])); break;
        case 's': out = writeString(out, stringArgs[nextString++]); break;
        }
    }
    return buffer.get();
}

} // namespace OSC
