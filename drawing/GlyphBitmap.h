#pragma once

#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H

/// Writes a rendered FreeType bitmap into a coverage picture (one byte a pixel) with its top-left
/// at (x, y). Grey bitmaps of any depth, mono bitmaps and colour bitmaps (their alpha) are
/// converted to 8-bit coverage; whatever falls outside the picture is left out.
void copyGlyphBitmap(const FT_Bitmap& bitmap, uint8_t* coverage, int pictureWidth, int pictureHeight, int x, int y);

/// The 8-bit coverage of one bitmap pixel.
uint8_t glyphCoverage(const FT_Bitmap& bitmap, int column, int row);
