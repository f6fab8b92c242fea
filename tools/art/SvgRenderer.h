#pragma once

#include <cairo.h>

#include <string>

/// Renders the SVG file into the rectangle (x, y, width, height) of the cairo context,
/// clipped to it. With `exactSize` the SVG's own size must equal the rectangle's, so that
/// a picture drawn at the wrong size is caught at build time. False, with a message in
/// `error`, when the file cannot be read or rendered.
bool renderSvg(cairo_t* cr, const std::string& path, int x, int y, int width, int height, bool exactSize,
               std::string& error);

/// Whether fontconfig finds the game's face, Bebas Neue, for the text pictures.
bool gameFontInstalled();
