// Writes every picture of the game into one PNG for review: each at 1× and enlarged,
// tinted with the colour the game draws it in, on the arena's dark background, with its
// name; then the layered pictures put together as the game draws them.
//
//   rumblor_contact_sheet <pictures folder> <sheet.png>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/art/ArtCatalogue.h"
#include "tools/art/PngSource.h"
#include "tools/art/Scenes.h"
#include "tools/art/SheetPainting.h"

namespace {

// The colours the game draws each picture in (white shows the picture's own colours).
const Tint player{1, 0.95, 0.45};
const Tint accent{0.33, 1, 1};
const Tint border{0.1875, 0.1875, 0.1875};
const Tint background{0.125, 0.125, 0.125};
const Tint field{0.45, 1, 0.5, 0.66};
// 1 × 1.33 and 0.95 × 1.33 both clamp to 1, and 0.45 × 1.33 ≈ 0.6.
const Tint bulletTint{1, 1, 0.6}; // player colour × 1.33, clamped
// Names missing here are drawn with Tint{}, whose factors are all 1, so the picture keeps its own
// colours.
const std::map<std::string, Tint> tints = {
    {"TankLine", player},
    {"BigTankLine", player},
    {"Bullet", bulletTint},
    {"MineBack", {1, 1, 1, 0.1}},
    {"MineTop", {1, 0.95, 0.45, 0.5}},
    {"WallTop", border},
    {"WallBack", accent},
    {"PickupBack", border},
    {"PickupTop", accent},
    {"PresentBack", border},
    {"PresentTop", accent},
    {"Puddle", field},
    {"Blob", {1, 0.75, 0.25}},
    {"ArmourSecondaryBars", player},
    {"PickupTextLines", player},
    {"TurnMarkerTop", player},
    {"TurnMarkerBottom", border},
    {"ArenaCornerBack", border},
    {"ArenaCornerLine", accent},
    {"MADButtonFloor", background},
    {"MADButtonBottom", border},
    {"MADButtonTop", accent},
    {"MADButtonWall", accent},
    {"TurretBaseBottom", border},
    {"TurretBaseTop", player},
    {"TurretCannonBottom", border},
    {"TurretCannonTop", player},
    {"ZombieBottom", border},
    {"ZombieTop", player},
    {"Bee0", player},
    {"Bee1", player},
    {"SnowmanHat", player},
    {"Snowflake0", {1, 1, 1, 0.75}},
    {"Snowflake1", {1, 1, 1, 0.75}},
    {"Snowflake2", {1, 1, 1, 0.75}},
    {"RadialSpokes", {1, 0.5, 0.7, 0.75}},
    {"Shockwave", player},
    {"TankTrail", player},
};

// The pictures drawn on top of each other by the game, with offsets from a common centre.
struct Layer {
    std::string name;
    double x, y; // top-left relative to the centre
    // These tints need not match the tints map: the MAD button top is red here, not accent.
    Tint tint;
};
// Layers are painted in vector order, later ones covering earlier ones, and each name must be a
// loaded picture or byName.at throws.
struct Composite {
    std::string title;
    std::vector<Layer> layers;
};
const std::vector<Composite> composites = {
    {"tank", {{"TankBack", -16, -16, {}}, {"TankLine", -20, -20, player}}},
    {"giant tank", {{"BigTankBack", -32, -32, {}}, {"BigTankLine", -40, -40, player}}},
    {"wall", {{"WallBack", -21, -21, accent}, {"WallTop", -18, -18, border}}},
    {"pickup", {{"PickupBack", -13.5, -13.5, border}, {"PickupTop", -15.5, -15.5, accent}}},
    {"present", {{"PresentBack", -16, -16.5, border}, {"PresentTop", -16, -16.5, accent}}},
    {"mine", {{"MineBack", -6, -6, {1, 1, 1, 0.1}}, {"MineTop", -3.5, -3.5, {1, 0.95, 0.45, 0.5}}}},
    {"MAD button",
     {{"MADButtonFloor", -27.5, -27.5, background},
      {"MADButtonBottom", -15, -15.5, border},
      {"MADButtonTop", -18.5, -19.5, {1, 0.33, 0.33}},
      {"MADButtonGlass", -27.5, -27.5, {}},
      {"MADButtonWall", -30, -30, accent}}},
    {"MAD cracked",
     {{"MADButtonFloor", -27.5, -27.5, background},
      {"MADButtonBottom", -15, -15.5, border},
      {"MADButtonTop", -18.5, -19.5, {1, 0.33, 0.33}},
      {"MADButtonCracks3", -27.5, -27.5, {}},
      {"MADButtonWall", -30, -30, accent}}},
    {"turret",
     {{"TurretBaseBottom", -12, -12, border},
      {"TurretBaseTop", -14, -14, player},
      {"TurretCannonBottom", -16, -16, border},
      {"TurretCannonTop", -18, -18, player}}},
    {"zombie", {{"ZombieBottom", -13.5, -8.5, border}, {"ZombieTop", -16.5, -11, player}}},
    {"snowman", {{"Snowman", -18, -22.5, {}}, {"SnowmanHat", -18, -22.5, player}, {"SnowmanBobble", -18, -22.5, {}}}},
    {"turn marker", {{"TurnMarkerBottom", -18.5 + 5, -23.5 + 4, border}, {"TurnMarkerTop", -18.5, -23.5, player}}},
};

// The pictures vector owns these surfaces until the end of main, and byName shares the same
// pointers.
struct Picture {
    std::string name;
    cairo_surface_t* surface; // premultiplied ARGB, untinted
};

// Offsetting the source by (−r.x, −r.y) puts r's corner at the origin, and the new surface's
// bounds clip the rest; the caller owns the copy, so the atlas can be freed afterwards.
cairo_surface_t* crop(cairo_surface_t* atlas, const PictureRect& r) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, atlas, -r.x, -r.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

int enlargement(int width, int height) {
    // Aims for a longer side of about 160 pixels, kept within 1..8: 16 × 16 gives 10, clamped to
    // 8; 40 × 20 gives 4; 200 × 50 gives 0, clamped to 1.
    return std::clamp(160 / std::max(width, height), 1, 8);
}

const int sheetWidth = 1900;
const int gap = 14;

/// Lays out cells left to right, wrapping at the sheet's width.
struct Flow {
    // (x, y) is the next cell's top-left, and rowHeight is the tallest cell so far in the current
    // row.
    int x = gap, y = gap, rowHeight = 0;
    std::pair<int, int> place(int w, int h) {
        // A cell wider than the space left starts a new row; one wider than the whole sheet is
        // still placed, at the left margin.
        if (x + w > sheetWidth - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        std::pair<int, int> at{x, y};
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
        return at;
    }
    // The sheet-wide cell ends the row and leaves x past the margin, so the next place wraps
    // again. A row at y = 100 with a tallest cell of 200 puts the next section at 314 + 14 = 328.
    void newSection() { place(sheetWidth, 0); }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rumblor_contact_sheet <pictures folder> <sheet.png>\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<Picture> pictures;
    std::map<std::string, cairo_surface_t*> byName;
    // Each atlas PNG is read whole, its entries are copied out by crop, and then the whole surface
    // is freed. cairo reports an unreadable file through the surface status, not a null pointer.
    for (const AtlasPicture& atlas : atlasPictures()) {
        cairo_surface_t* whole = cairo_image_surface_create_from_png((dir + "/" + atlas.name + ".png").c_str());
        if (cairo_surface_status(whole) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "rumblor_contact_sheet: cannot read %s.png\n", atlas.name.c_str());
            return 1;
        }
        for (const PictureRect& e : atlas.entries) pictures.push_back({e.name, crop(whole, e)});
        cairo_surface_destroy(whole);
    }
    for (const SinglePicture& single : singlePictures()) {
        cairo_surface_t* s = cairo_image_surface_create_from_png((dir + "/" + single.name + ".png").c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "rumblor_contact_sheet: cannot read %s.png\n", single.name.c_str());
            return 1;
        }
        pictures.push_back({single.name, s});
    }
    for (const Picture& p : pictures) byName[p.name] = p.surface;

    // Two passes: measure the height, then draw.
    cairo_surface_t* sheet = nullptr;
    cairo_t* cr = nullptr;
    int height = 0;
    // Pass 0 has no context, so only the placements run and the final flow.y gives the height.
    // Pass 1 must repeat the same placements in the same order for that height to fit.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetWidth, height);
            cr = cairo_create(sheet);
            cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
            cairo_paint(cr);
        }
        Flow flow;
        for (const Picture& p : pictures) {
            const int w = cairo_image_surface_get_width(p.surface), h = cairo_image_surface_get_height(p.surface);
            const int k = enlargement(w, h);
            // A cell holds the 1× copy, a gap, the k× copy and 6 pixels of margin on each side, is
            // at least 150 wide for the label, and has a 22-pixel label band on top: 16 × 16 (k =
            // 8) gives 170 × 162.
            const int cellW = std::max(150, k > 1 ? w + gap + w * k + 12 : w + 12),
                      cellH = 22 + std::max(h, h * k) + 12;
            auto [x, y] = flow.place(cellW, cellH);
            if (!cr) continue;
            cairo_set_source_rgb(cr, 0.125, 0.125, 0.125);
            cairo_rectangle(cr, x, y, cellW, cellH);
            cairo_fill(cr);
            label(cr, x + 6, y + 15, p.name + "  " + std::to_string(w) + "x" + std::to_string(h));
            auto t = tints.count(p.name) ? tints.at(p.name) : Tint{};
            // tinted makes a new surface, which is freed once both copies are painted.
            cairo_surface_t* coloured = tinted(p.surface, t);
            paintScaled(cr, coloured, x + 6, y + 22, 1);
            if (k > 1) paintScaled(cr, coloured, x + 6 + w + gap, y + 22, k);
            cairo_surface_destroy(coloured);
        }
        flow.newSection();
        for (const Composite& c : composites) {
            // Each composite gets a 90-pixel box at 1× beside a 270-pixel box at 3×, giving cells
            // of 374 × 292.
            const int size = 90, k = 3;
            auto [x, y] = flow.place(size * (k + 1) + gap, 22 + size * k);
            if (!cr) continue;
            cairo_set_source_rgb(cr, 0.125, 0.125, 0.125);
            cairo_rectangle(cr, x, y, size * (k + 1) + gap, 22 + size * k);
            cairo_fill(cr);
            label(cr, x + 6, y + 15, c.title);
            for (int scale : {1, k}) {
                // The box centres are x + 45 and x + 90 + 14 + 135 = x + 239. Layer offsets are
                // scaled with the picture, so the layers stay aligned at 3×.
                const double cx = scale == 1 ? x + size / 2 : x + size + gap + size * k / 2.0;
                const double cy = y + 22 + size * k / 2.0;
                for (const Layer& layer : c.layers) {
                    cairo_surface_t* coloured = tinted(byName.at(layer.name), layer.tint);
                    paintScaled(cr, coloured, cx + layer.x * scale, cy + layer.y * scale, scale);
                    cairo_surface_destroy(coloured);
                }
            }
        }
        flow.newSection();
        // At 1280 wide, each scene takes its own row of the 1900-wide sheet.
        for (int i = 0; i < sceneCount(); ++i) {
            auto [x, y] = flow.place(sceneWidth, 22 + sceneHeight);
            if (!cr) continue;
            label(cr, x + 6, y + 15, sceneTitle(i));
            drawScene(i, cr, x, y + 22, [&](const std::string& name) { return byName.at(name); });
        }
        flow.newSection();
        // After the last newSection, flow.y lies one gap below the last row, and that gap becomes
        // the bottom margin.
        height = flow.y;
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    const bool ok = writeFile(argv[2], encodePng(sheet));
    cairo_surface_destroy(sheet);
    for (Picture& p : pictures) cairo_surface_destroy(p.surface);
    if (!ok) std::fprintf(stderr, "rumblor_contact_sheet: cannot write %s\n", argv[2]);
    // Exit status is 2 for usage, 1 when a picture cannot be read or the sheet cannot be written,
    // and 0 otherwise.
    return ok ? 0 : 1;
}
