/*
 * Encodes a PNG in memory: encode writes the signature, then IHDR, an optional PLTE and tRNS, one
 * IDAT and IEND, each through chunk. chunk frames the data with a big-endian length and a CRC over
 * the type and data. The pixel rows, each led by a zero filter byte and bit-packed below depth 8,
 * go into a zlib stream made only of stored blocks.
 */
#include "tests/support/TinyPng.h"

#include <algorithm>

namespace {

// Bitwise CRC-32 as PNG requires; the mask (0 - (crc & 1)) is all ones when the low bit is set and
// zero otherwise, so the polynomial is XORed in without a branch.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // The CRC starts after the length field, so it covers only the four type bytes and the data.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

/// A zlib stream of stored blocks (no compression).
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    // The two-byte zlib header, followed by stored deflate blocks and a trailing Adler-32.
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // A do-while, so empty input still gets one final block of length 0; 70000 bytes become blocks
    // of 65535 and 4465, only the second flagged last.
    do {
        const size_t n = std::min<size_t>(raw.size() - pos, 65535);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        // Each block's length is written little-endian, followed by its one's complement, as
        // stored blocks require.
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 over the uncompressed bytes, appended big-endian after the last block.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
}

} // namespace

std::vector<uint8_t> TinyPng::encode(int width, int height, ColourType type, const std::vector<uint8_t>& samples,
                                     const std::vector<uint8_t>& palette, int bitDepth,
                                     const std::vector<uint8_t>& transparency) {
    // Bytes per pixel in samples; Grey and Palette both use one.
    const int channels = type == Rgba ? 4 : type == Rgb ? 3 : type == GreyAlpha ? 2 : 1;
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    // Bit depth and colour type, then compression, filter and interlace methods, all 0.
    header.insert(header.end(), {static_cast<uint8_t>(bitDepth), type, 0, 0, 0});
    chunk(png, "IHDR", header);
    if (type == Palette) chunk(png, "PLTE", palette);
    if (!transparency.empty()) chunk(png, "tRNS", transparency);
    std::vector<uint8_t> raw;
    const size_t samplesPerRow = static_cast<size_t>(width) * channels;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        // Samples are always one byte each regardless of bitDepth, so a row starts y * width *
        // channels bytes in.
        const auto row = samples.begin() + static_cast<long>(y * samplesPerRow);
        if (bitDepth == 8) {
            raw.insert(raw.end(), row, row + static_cast<long>(samplesPerRow));
            continue;
        }
        // Narrow samples fill each byte from its high bits; the row's last byte is padded with zeros.
        const int perByte = 8 / bitDepth;
        // At bitDepth 2, perByte is 4: a 5-sample row packs samples 0 to 3 into the first byte
        // (sample 0 shifted by 6) and sample 4 alone into the second, with zeros after it.
        for (size_t x = 0; x < samplesPerRow; x += static_cast<size_t>(perByte)) {
            uint8_t byte = 0;
            for (int k = 0; k < perByte; ++k) {
                const uint8_t sample = x + k < samplesPerRow ? row[static_cast<long>(x) + k] : 0;
                byte |= static_cast<uint8_t>(sample << (8 - bitDepth * (k + 1)));
            }
            raw.push_back(byte);
        }
    }
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", {});
    return png;
}
