#pragma once

#include <cstdint>
#include <vector>

// Builds small PNG files in memory for image tests, without any image library: stored
// (uncompressed) deflate blocks, 8 bits per channel.
namespace TinyPng {

enum ColourType : uint8_t { Rgb = 2, Palette = 3, Rgba = 6 };

/// `samples` holds the rows top first: 3 bytes per pixel for Rgb, 4 for Rgba, one palette
/// index for Palette (then `palette` holds 3 bytes per entry).
std::vector<uint8_t> encode(int width, int height, ColourType type, const std::vector<uint8_t>& samples,
                            const std::vector<uint8_t>& palette = {});

} // namespace TinyPng
