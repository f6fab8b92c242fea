#pragma once

#include <cairo.h>

#include <string>

// Painting helpers of the contact sheet: pictures tinted as the game's renderers tint them.

struct Tint {
    double r = 1, g = 1, b = 1, a = 1;
};

/// A copy with every premultiplied pixel multiplied by the tint, as the renderers draw it.
cairo_surface_t* tinted(cairo_surface_t* in, const Tint& t);
/// Paints the surface at (x, y) scaled by (sx, sy) with crisp pixels; negative scales mirror.
void paintScaled(cairo_t* cr, cairo_surface_t* s, double x, double y, double sx, double sy);
inline void paintScaled(cairo_t* cr, cairo_surface_t* s, double x, double y, double scale) {
    paintScaled(cr, s, x, y, scale, scale);
}
/// A caption in light grey.
void label(cairo_t* cr, double x, double y, const std::string& text);
