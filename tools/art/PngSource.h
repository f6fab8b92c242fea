#pragma once

#include <cairo.h>

#include <string>
#include <vector>

/// The surface as PNG file bytes (8-bit RGBA).
std::vector<unsigned char> encodePng(cairo_surface_t* surface);

/// Writes the bytes to a file; false when it cannot be written.
bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes);

/// Writes a C++ source defining `symbol` (the bytes) and `symbol`Size, as declared in
/// src/images/BuiltInImages.h, drawing/LinePictures.h or widgets/CursorPictures.h.
bool writePngSource(const std::string& path, const std::string& symbol, const std::string& what,
                    const std::vector<unsigned char>& png);
