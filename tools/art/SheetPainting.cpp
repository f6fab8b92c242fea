/*
 * Turns untinted premultiplied pictures into tinted copies, paints surfaces scaled with
 * nearest-pixel sampling, and writes captions. Callers own and free each copy that tinted returns.
 */
#include "tools/art/SheetPainting.h"

#include <algorithm>
#include <cstdint>

cairo_surface_t* tinted(cairo_surface_t* in, const Tint& t) {
    const int w = cairo_image_surface_get_width(in), h = cairo_image_surface_get_height(in);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Flushing before reading the pixels, and marking out dirty after writing them, keeps cairo in
    // step with the direct memory access.
    cairo_surface_flush(in);
    const int inStride = cairo_image_surface_get_stride(in), outStride = cairo_image_surface_get_stride(out);
    const unsigned char* src = cairo_image_surface_get_data(in);
    unsigned char* dst = cairo_image_surface_get_data(out);
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(src + y * inStride);
        auto* d = reinterpret_cast<uint32_t*>(dst + y * outStride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = s[x];
            const auto scale = [](uint32_t c, double k) { return static_cast<uint32_t>(std::min(255.0, c * k)); };
            // Colour channels are scaled by colour × alpha and alpha by alpha, so the result stays
            // premultiplied: opaque white under {0.45, 1, 0.5, 0.66} becomes alpha 168 with
            // colours 75, 168 and 84.
            d[x] = scale(p >> 24, t.a) << 24 | scale((p >> 16) & 255, t.r * t.a) << 16 |
                   scale((p >> 8) & 255, t.g * t.a) << 8 | scale(p & 255, t.b * t.a);
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

void paintScaled(cairo_t* cr, cairo_surface_t* s, double x, double y, double sx, double sy) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, s, 0, 0);
    // Set after set_source_surface, on that pattern, so enlarged pixels stay square.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void label(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}
