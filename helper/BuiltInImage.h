#pragma once

#include <cstdint>
#include <string>

/// A picture built into the program as encoded bytes (PNG), loaded by name.
class BuiltInImage {
public:
    virtual ~BuiltInImage() = default;
    /// The name the drawer registers the picture under.
    virtual std::wstring getName() const = 0;
    virtual const uint8_t* getData() const = 0;
    virtual int getDataSize() const = 0;
};
