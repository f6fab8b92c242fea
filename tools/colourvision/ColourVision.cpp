// colour_vision <screenshot.png> <output prefix>
// Writes <prefix>-protanopia.png, -deuteranopia.png and -tritanopia.png: the screenshot as a
// dichromat sees it (the simulation matrices of Machado, Oliveira and Fernandes, 2009, at full
// severity, applied in linear RGB), then prints, for each vision, the CIE76 colour difference
// between every pair of the four player colours. Below about 10 a pair is hard to tell apart
// by colour alone; the players' shape marks must carry it.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Rgb = std::array<double, 3>;

// A dichromacy's name, used in the column headers and output file names, with its matrix.
struct Vision {
    const char* name;
    Matrix matrix;
};

// Row r of a matrix gives output channel r from linear R, G and B (see simulate). The order here
// sets the column order and file order.
constexpr std::array<Vision, 3> kVisions = {{
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

/// The game's four player colours (yellow, red, violet, cyan), as drawn.
constexpr std::array<Rgb, 4> kPlayers = {{{1.0, 0.95, 0.45}, {1.0, 0.45, 0.45}, {0.53, 0.45, 1.0}, {0.45, 0.97, 1.0}}};

// Decodes an sRGB channel in 0..1 to linear: 0.5 becomes about 0.214.
double toLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double toEncoded(double v) {
    // Clamped first because the matrices have negative entries and rows summing above 1: pure blue
    // through the protanopia matrix gives −0.204868 for red.
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

/// An encoded colour as the vision sees it, encoded again.
Rgb simulate(const Rgb& encoded, const Matrix& m) {
    const Rgb lin = {toLinear(encoded[0]), toLinear(encoded[1]), toLinear(encoded[2])};
    Rgb out{};
    // Each output channel is row r dotted with the linear colour, then re-encoded.
    for (int r = 0; r < 3; ++r) out[r] = toEncoded(m[r][0] * lin[0] + m[r][1] * lin[1] + m[r][2] * lin[2]);
    return out;
}

Rgb toLab(const Rgb& encoded) {
    const Rgb l = {toLinear(encoded[0]), toLinear(encoded[1]), toLinear(encoded[2])};
    // Converts linear sRGB to XYZ, with X and Z divided by the D65 white, so that white maps to 1,
    // 1, 1 before the CIELAB formula.
    const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
    const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
    const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
    // Below 0.008856 the cube root is replaced by a straight line, so the slope stays finite near
    // black.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double difference(const Rgb& a, const Rgb& b) {
    const Rgb la = toLab(a), lb = toLab(b);
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
}

// Reads each 32-bit pixel with red in bits 16–23, green in bits 8–15 and blue in bits 0–7, and
// writes an RGB24 surface whose top byte cairo ignores. memcpy avoids unaligned reads, and each
// row is found through its own surface's stride.
bool writeSimulated(cairo_surface_t* source, const Matrix& m, const std::string& path) {
    const int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    const unsigned char* in = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(out);
    const int inStride = cairo_image_surface_get_stride(source), outStride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, in + y * inStride + 4 * x, 4);
            const Rgb c = {((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0};
            const Rgb s = simulate(c, m);
            // toEncoded has already clamped the channels to 0..1, so rounding × 255 stays within a
            // byte.
            const std::uint32_t q = 0xff000000u | (std::uint32_t(std::lround(s[0] * 255)) << 16) |
                                    (std::uint32_t(std::lround(s[1] * 255)) << 8) |
                                    std::uint32_t(std::lround(s[2] * 255));
            std::memcpy(to + y * outStride + 4 * x, &q, 4);
        }
    }
    cairo_surface_mark_dirty(out);
    const bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <screenshot.png> <output prefix>\n", argv[0]);
        return 2;
    }
    cairo_surface_t* source = cairo_image_surface_create_from_png(argv[1]);
    if (cairo_surface_status(source) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "colour_vision: cannot read %s\n", argv[1]);
        return 1;
    }
    // Flushed before writeSimulated reads its pixels directly.
    cairo_surface_flush(source);
    std::printf("player pair      normal");
    for (const Vision& v : kVisions) std::printf("  %12s", v.name);
    std::printf("\n");
    // Requiring b > a visits each of the six unordered pairs of the four players once.
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            // The first column compares the colours as they are. Each further column simulates
            // both colours of the pair first, then compares them.
            std::printf("P%d-P%d          %7.1f", a + 1, b + 1, difference(kPlayers[a], kPlayers[b]));
            for (const Vision& v : kVisions) {
                std::printf("  %12.1f", difference(simulate(kPlayers[a], v.matrix), simulate(kPlayers[b], v.matrix)));
            }
            std::printf("\n");
        }
    }
    for (const Vision& v : kVisions) {
        const std::string path = std::string(argv[2]) + "-" + v.name + ".png";
        if (!writeSimulated(source, v.matrix, path)) {
            std::fprintf(stderr, "colour_vision: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    cairo_surface_destroy(source);
    return 0;
}
