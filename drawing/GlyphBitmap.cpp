/*
 * Converts one FreeType bitmap, whatever its pixel mode, into 8-bit coverage in a caller's
 * picture. copyGlyphBitmap walks the rows and columns, drops pixels that land outside the picture,
 * and gets each value from glyphCoverage, which finds the row through rowStart and then unpacks
 * that mode's pixel.
 */
#include "drawing/GlyphBitmap.h"

#include <cstdlib>

namespace {
const uint8_t* rowStart(const FT_Bitmap& bitmap, int row) {
    // A negative pitch means the rows are stored bottom-up.
    int pitch = bitmap.pitch;
    // Example: with 10 rows and a negative pitch, the top row 0 is stored row 9.
    int storedRow = pitch >= 0 ? row : static_cast<int>(bitmap.rows) - 1 - row;
    return bitmap.buffer + static_cast<long>(storedRow) * std::abs(pitch);
}
} // namespace

uint8_t glyphCoverage(const FT_Bitmap& bitmap, int column, int row) {
    const uint8_t* bytes = rowStart(bitmap, row);
    switch (bitmap.pixel_mode) {
    // Mono packs eight pixels a byte with the leftmost in the high bit: column 10 reads byte 1
    // with mask 0x20.
    case FT_PIXEL_MODE_MONO: return (bytes[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
    case FT_PIXEL_MODE_GRAY2: {
        int value = (bytes[column >> 2] >> (6 - 2 * (column & 3))) & 3;
        // Two-bit levels 0 to 3 are stretched to 0 to 255, since 3 × 85 = 255.
        return static_cast<uint8_t>(value * 85);
    }
    case FT_PIXEL_MODE_GRAY4: {
        int value = (bytes[column >> 1] >> (4 - 4 * (column & 1))) & 15;
        // Likewise 15 × 17 = 255; the even column is the high nibble.
        return static_cast<uint8_t>(value * 17);
    }
    case FT_PIXEL_MODE_GRAY: {
        int levels = bitmap.num_grays > 1 ? bitmap.num_grays : 256;
        return static_cast<uint8_t>(bytes[column] * 255 / (levels - 1));
    }
    case FT_PIXEL_MODE_BGRA: return bytes[column * 4 + 3];
    case FT_PIXEL_MODE_LCD: {
        // Three subpixels per pixel: their mean is the coverage.
        const uint8_t* p = bytes + column * 3;
        return static_cast<uint8_t>((p[0] + p[1] + p[2]) / 3);
    }
    default: return 0;
    }
}

void copyGlyphBitmap(const FT_Bitmap& bitmap, uint8_t* coverage, int pictureWidth, int pictureHeight, int x, int y) {
    if (!bitmap.buffer) return;
    int width = static_cast<int>(bitmap.width);
    if (bitmap.pixel_mode == FT_PIXEL_MODE_LCD) width /= 3;
    int rows = static_cast<int>(bitmap.rows);
    for (int row = 0; row < rows; ++row) {
        int targetY = y + row;
        if (targetY < 0 || targetY >= pictureHeight) continue;
        for (int column = 0; column < width; ++column) {
            int targetX = x + column;
            if (targetX < 0 || targetX >= pictureWidth) continue;
            coverage[static_cast<size_t>(targetY) * pictureWidth + targetX] = glyphCoverage(bitmap, column, row);
        }
    }
}
