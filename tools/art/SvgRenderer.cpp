/*
 * Renders one SVG file with librsvg into a clipped rectangle after checking its pixel size, and
 * asks fontconfig whether Bebas Neue is installed.
 */
#include "tools/art/SvgRenderer.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <string>

bool renderSvg(cairo_t* cr, const std::string& path, int x, int y, int width, int height, bool exactSize,
               std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (!handle) {
        error = path + ": " + (gerror ? gerror->message : "cannot read");
        if (gerror) g_error_free(gerror);
        return false;
    }
    bool ok = true;
    double svgWidth = 0, svgHeight = 0;
    // Fails when librsvg cannot resolve the document's size to pixels, since there is then no size
    // to check against.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &svgWidth, &svgHeight)) {
        error = path + ": the svg element needs a width and height in pixels";
        ok = false;
    } else if (exactSize && (std::lround(svgWidth) != width || std::lround(svgHeight) != height)) {
        error = path + ": is " + std::to_string(svgWidth) + " x " + std::to_string(svgHeight) + ", should be " +
                std::to_string(width) + " x " + std::to_string(height);
        ok = false;
    }
    if (ok) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, width, height);
        cairo_clip(cr);
        // librsvg scales the document to fit this viewport, which lets a render without exactSize
        // fill a rectangle of any size.
        RsvgRectangle viewport{double(x), double(y), double(width), double(height)};
        if (!rsvg_handle_render_document(handle, cr, &viewport, &gerror)) {
            error = path + ": " + (gerror ? gerror->message : "cannot render");
            if (gerror) g_error_free(gerror);
            ok = false;
        }
        cairo_restore(cr);
    }
    // The handle is released on every path once it exists.
    g_object_unref(handle);
    return ok;
}

bool gameFontInstalled() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Bebas Neue"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // FcFontMatch returns the closest face even when Bebas Neue is absent, so the matched family
    // name is checked for "Bebas".
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        found = std::string(reinterpret_cast<char*>(family)).find("Bebas") != std::string::npos;
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}
