#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/osc/OscBase.h"

namespace OSC {
// One OSC 1.0 message: address pattern, type tags and arguments, each padded with zero
// bytes to a multiple of 4, numbers most significant byte first.
class Message : public OscBase {
public:
    /// The address pattern, e.g. "/mine".
    void setAddress(const std::string& newAddress) { address = newAddress; }
    /// Appends a 32-bit integer argument ('i').
    void addInt(std::int32_t value);
    /// Appends a 32-bit float argument ('f').
    void addFloat(float value);
    /// Appends a string argument ('s').
    void addString(const std::string& value);

    /// Size of the encoding; grows the buffer when it is too small.
    int getSize() override;
    /// Encodes the message as it stands now.
    const std::uint8_t* getData() override;

private:
    std::string address;
    std::string typeTags = ",";
    std::vector<std::int32_t> intArgs;
    std::vector<float> floatArgs;
    std::vector<std::string> stringArgs;
    int capacity = 0;
    int size = 0;
    // Reused from message to message: grown, never shrunk.
    std::unique_ptr<std::uint8_t[]> buffer;
};
} // namespace OSC
