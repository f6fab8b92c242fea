// The art tool: renders every picture of the game from its SVG source, packs the atlas
// entries at their table rectangles, and writes each picture as a PNG file and as a C++
// source holding the PNG bytes.
//
//   rumblor_art <art folder> <output folder> [<desktop icon path>]
//
// Output: <output>/<picture>.png and <output>/<picture>Png.cpp for every atlas and
// single picture; the desktop icon (the window icon at 256 × 256) when a path is given.

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/art/ArtCatalogue.h"
#include "tools/art/PngSource.h"
#include "tools/art/SvgRenderer.h"

namespace {

constexpr int desktopIconSize = 256;

struct Surface {
    cairo_surface_t* surface;
    cairo_t* cr;
    Surface(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr(cairo_create(surface)) {}
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

bool save(const std::string& outDir, const std::string& name, const std::string& symbol, cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const std::vector<unsigned char> png = encodePng(surface);
    const bool ok = !png.empty() && writeFile(outDir + "/" + name + ".png", png) &&
                    writePngSource(outDir + "/" + symbol + ".cpp", symbol, name, png);
    if (!ok) std::fprintf(stderr, "rumblor_art: cannot write %s\n", name.c_str());
    return ok;
}

bool allowMissing = false;

bool render(cairo_t* cr, const std::string& path, int x, int y, int width, int height, bool exactSize) {
    if (allowMissing && !std::ifstream(path)) {
        std::fprintf(stderr, "rumblor_art: warning: %s is missing; the picture stays empty\n", path.c_str());
        return true;
    }
    std::string error;
    if (renderSvg(cr, path, x, y, width, height, exactSize, error)) return true;
    std::fprintf(stderr, "rumblor_art: %s\n", error.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rumblor_art <art folder> <output folder> [<desktop icon path>]\n");
        return 2;
    }
    if (argc > 1 && std::strcmp(argv[1], "--allow-missing") == 0) {
        allowMissing = true;
        ++argv;
        --argc;
    }
    const std::string artDir = argv[1];
    const std::string outDir = argv[2];
    if (!gameFontInstalled()) {
        std::fprintf(stderr, "rumblor_art: the font Bebas Neue is missing (Debian package fonts-bebas-neue)\n");
        return 1;
    }

    bool ok = true;
    for (const AtlasPicture& atlas : atlasPictures()) {
        Surface picture(atlas.width, atlas.height);
        for (const PictureRect& e : atlas.entries) {
            ok &= render(picture.cr, artDir + "/" + atlas.folder + "/" + e.name + ".svg", e.x, e.y, e.width, e.height,
                         true);
        }
        ok &= save(outDir, atlas.name, atlas.symbol, picture.surface);
    }
    for (const SinglePicture& single : singlePictures()) {
        Surface picture(single.width, single.height);
        ok &= render(picture.cr, artDir + "/" + single.folder + "/" + single.name + ".svg", 0, 0, single.width,
                     single.height, true);
        ok &= save(outDir, single.name, single.symbol, picture.surface);
    }
    if (argc > 3) {
        Surface icon(desktopIconSize, desktopIconSize);
        ok &= render(icon.cr, artDir + "/single/WindowIcon.svg", 0, 0, desktopIconSize, desktopIconSize, false);
        cairo_surface_flush(icon.surface);
        ok &= writeFile(argv[3], encodePng(icon.surface));
    }
    return ok ? 0 : 1;
}
