// The desktop icons: the window icon's SVG rendered at each size a menu or launcher asks for,
// laid out as an icon theme folder.
//
//   rumblor_desktop_icons <icon svg> <hicolor folder> <icon name>
//
// Output: <hicolor>/<n>x<n>/apps/<icon name>.png for every size below.

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/art/PngSource.h"
#include "tools/art/SvgRenderer.h"

namespace {
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: rumblor_desktop_icons <icon svg> <hicolor folder> <icon name>\n");
        return 2;
    }
    const std::string svg = argv[1];
    const std::string hicolor = argv[2];
    const std::string name = argv[3];
    for (int size : kSizes) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        std::string error;
        const bool drawn = renderSvg(cr, svg, 0, 0, size, size, false, error);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const std::string folder = hicolor + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const bool written = drawn && writeFile(folder + "/" + name + ".png", encodePng(surface));
        cairo_surface_destroy(surface);
        if (!written) {
            std::fprintf(stderr, "rumblor_desktop_icons: %s at %d: %s\n", svg.c_str(), size,
                         drawn ? "cannot write the file" : error.c_str());
            return 1;
        }
    }
    return 0;
}
