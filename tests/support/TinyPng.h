#pragma once

#include <cstdint>
#include <vector>

// Builds small PNG files in memory for image tests, without any image library: stored
// (uncompressed) deflate blocks.
namespace TinyPng {

enum ColourType : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

/// `samples` holds the rows top first, one byte per channel: 3 per pixel for Rgb, 4 for Rgba, 2 for
/// GreyAlpha, one grey level or palette index for Grey and Palette (then `palette` holds 3 bytes per
/// entry). Grey and Palette pictures may have `bitDepth` 1, 2 or 4 (samples below 2^bitDepth are packed
/// into the rows); `transparency` becomes a tRNS chunk (one alpha per palette entry, or a grey level
/// as two bytes).
std::vector<uint8_t> encode(int width, int height, ColourType type, const std::vector<uint8_t>& samples,
                            const std::vector<uint8_t>& palette = {}, int bitDepth = 8,
                            const std::vector<uint8_t>& transparency = {});

} // namespace TinyPng
