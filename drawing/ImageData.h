#pragma once

#include <cstdint>

/// A decoded picture: 8-bit RGBA with premultiplied colour, top row first. `pixels` is
/// allocated with new[] and belongs to whoever holds the record until a drawer takes it;
/// a failed decoding is {null, 0, 0}.
struct ImageData {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};
