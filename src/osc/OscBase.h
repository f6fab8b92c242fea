#pragma once

#include <cstdint>

namespace OSC {
/// An Open Sound Control packet that can hand out its encoded bytes.
class OscBase {
public:
    virtual ~OscBase() = default;
    /// Encoded size in bytes.
    virtual int getSize() = 0;
    /// The encoded bytes, getSize() of them.
    virtual const std::uint8_t* getData() = 0;
};
} // namespace OSC
