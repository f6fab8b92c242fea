/*
 * Builds two mock screens from pictures fetched untinted through a PictureLookup. drawScene moves
 * the context to the scene's corner, clips it to W × H, and passes a Painter to optionsScreen for
 * index 0 or to match for any other index. Each Painter call paints a freshly tinted copy, frees
 * it, and restores any transform it changed. What covers what follows call order: match paints the
 * field, wall backs, creatures and tanks first, then the arena frame and wall tops, then the HUD
 * and banner.
 */
#include "tools/art/Scenes.h"

#include <cmath>
#include <vector>

#include "tools/art/SheetPainting.h"

namespace {

constexpr double W = sceneWidth, H = sceneHeight;
const Tint white{};
const Tint background{0.125, 0.125, 0.125};
const Tint border{0.1875, 0.1875, 0.1875};
const Tint accentA{1, 1, 0.33};
const Tint accentB{0.33, 1, 1};
const Tint players[] = {{1, 0.95, 0.45}, {1, 0.45, 0.45}, {0.53, 0.45, 1}, {0.45, 0.97, 1}};

/// Draw calls in the drawer's terms, on a cairo context already moved to the scene's corner.
struct Painter {
    cairo_t* cr;
    const PictureLookup& picture;

    // A negative sx or sy mirrors the picture about (x, y), so it extends left or up from there.
    void image(const std::string& name, double x, double y, Tint t = {}, double sx = 1, double sy = 1) {
        cairo_surface_t* s = tinted(picture(name), t);
        paintScaled(cr, s, x, y, sx, sy);
        cairo_surface_destroy(s);
    }
    /// As drawRotatedImage: turned by angle about the pivot (in picture pixels from its corner).
    void rotated(const std::string& name, double x, double y, double angle, double px, double py, Tint t,
                 double scale = 1) {
        // The pivot is placed at (x + px·scale, y + py·scale) and the picture is painted back by
        // the scaled pivot, so that point stays fixed while the rest turns.
        cairo_save(cr);
        cairo_translate(cr, x + px * scale, y + py * scale);
        cairo_rotate(cr, angle);
        cairo_surface_t* s = tinted(picture(name), t);
        paintScaled(cr, s, -px * scale, -py * scale, scale, scale);
        cairo_surface_destroy(s);
        cairo_restore(cr);
    }
    void rect(double x, double y, double w, double h, Tint t) {
        cairo_set_source_rgba(cr, t.r * t.a, t.g * t.a, t.b * t.a, t.a);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    /// A horizontal default line 8 units wide: the line picture's columns run across it.
    void hline(double x0, double x1, double y, Tint t) {
        cairo_save(cr);
        cairo_translate(cr, x0, y - 4);
        // cairo_matrix_t is {xx, yx, xy, yy, x0, y0}, so this swaps x and y. The picture's rows
        // run along the line, stretched by (x1 − x0)/8, and its columns run down from y − 4.
        cairo_matrix_t transpose{0, 1, 1, 0, 0, 0};
        cairo_scale(cr, (x1 - x0) / 8, 1);
        cairo_transform(cr, &transpose);
        cairo_surface_t* s = tinted(picture("ImmediateLine"), t);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(s);
        cairo_restore(cr);
    }
};

// The top band is 64 high and the others are 32. The edge lines run from 42 to W − 42, and the
// side bars from 74 to 74 + H − 116 = H − 42. The mirrored corner pictures sit on the inner
// corners.
void arenaFrame(Painter& p) {
    p.rect(0, 0, W, 64, border);
    p.rect(0, H - 32, W, 32, border);
    p.rect(0, 0, 32, H, border);
    p.rect(W - 32, 0, 32, H, border);
    p.hline(42, W - 42, 64, accentA);
    p.hline(42, W - 42, H - 32, accentB);
    p.rect(30, 74, 4, H - 116, accentA);
    p.rect(W - 34, 74, 4, H - 116, accentB);
    p.image("ArenaCornerBack", 28, 60, border);
    p.image("ArenaCornerBack", W - 28, 60, border, -1, 1);
    p.image("ArenaCornerBack", 28, H - 28, border, 1, -1);
    p.image("ArenaCornerBack", W - 28, H - 28, border, -1, -1);
    p.image("ArenaCornerLine", 30, 62, accentA);
    p.image("ArenaCornerLine", W - 30, 62, accentB, -1, 1);
    p.image("ArenaCornerLine", 30, H - 30, accentA, 1, -1);
    p.image("ArenaCornerLine", W - 30, H - 30, accentB, -1, -1);
}

void optionsScreen(Painter& p) {
    p.rect(0, 0, W, H, background);
    arenaFrame(p);
    p.image("OptionsTitle", 36, 10);
    p.image("OptionsSlidersBack", 64, 112);
    p.image("OptionsPickupGenBack", 400, 88);
    p.image("OptionsMaxPickupsBack", 400, 332);
    p.image("OptionsNumPlayersBack", 810, 88);
    p.image("OptionsMusicBack", 810, 280);
    // Each row is {y, position along the track}. The tick's x is 65 + position × 254 − 15, so 0.5
    // gives 177.
    const double sliders[][3] = {{101, 0.1}, {205, 0}, {315, 0.5}};
    for (const auto& s : sliders) p.image("OptionsHoriSliderTick", 65 + s[1] * 254 - 15, s[0]);
    struct Radio {
        double x, y;
        int count, selected;
    };
    // Each group is a column of count buttons 44 apart, with the selected index pressed: {814,
    // 128, 3, 2} draws buttons at y = 128, 172 and 216, and the last one is pressed.
    for (const Radio& r : {Radio{404, 128, 4, 1}, Radio{404, 372, 4, 1}, Radio{814, 128, 3, 2}, Radio{814, 320, 2, 1}})
        for (int i = 0; i < r.count; ++i)
            p.image(i == r.selected ? "OptionsRadioDown" : "OptionsRadioUp", r.x, r.y + 44 * i);
    p.image("OptionsRumblor", 507, H - 81 - 64);
    p.image("guiDefaultCursorHand", 620 - 14, 610 - 8);
}

void tank(Painter& p, double x, double y, double angle, const Tint& colour, bool giant = false) {
    // The line picture is 1.25 times the back, so r = 16 gives q = 20, matching the tank
    // composite's −16 and −20. Both pictures turn about their own centre, which is (x, y).
    const double r = giant ? 32 : 16, q = 1.25 * r;
    p.rotated(giant ? "BigTankBack" : "TankBack", x - r, y - r, angle, r, r, white);
    p.rotated(giant ? "BigTankLine" : "TankLine", x - q, y - q, angle, q, q, colour);
}

void match(Painter& p) {
    p.rect(0, 0, W, H, background);
    const Tint mad{1, 0.5, 0.7, 0.75};
    // Scaled to 0.625 and turned about its pixel (256, 256), which lands on (640, 360) because 256
    // × 0.625 = 160.
    p.rotated("RadialSpokes", 640 - 256 * 0.625, 360 - 256 * 0.625, 0.3, 256, 256, mad, 0.625);
    p.image("MADButtonFloor", 640 - 27.5, 360 - 27.5, background);
    p.image("MADButtonBottom", 640 - 15, 360 - 15.5, border);
    p.image("MADButtonTop", 640 - 18.5, 360 - 19.5, {1, 0.33, 1});
    p.image("MADButtonCracks2", 640 - 27.5, 360 - 27.5);
    p.image("MADButtonWall", 640 - 30, 360 - 30, {1, 1, 0.33});
    p.image("Puddle", 930 - 42, 520 - 42, {0.4, 1, 0.45, 0.66});
    p.image("Shockwave", 780 - 64 * 0.7, 230 - 64 * 0.7, players[1], 0.7, 0.7);
    p.image("MineBack", 300 - 6, 600 - 6, {1, 1, 1, 0.1});
    p.image("MineTop", 300 - 3.5, 600 - 3.5, {1, 0.95, 0.45, 0.5});
    p.image("MineBack", 330 - 6, 590 - 6, {1, 1, 1, 0.1});
    p.image("MineTop", 330 - 3.5, 590 - 3.5, {1, 1, 1, 0.1});
    const Tint pickupTint{0.66, 0.33, 1};
    for (double x : {560.0, 1080.0}) {
        p.image("PickupBack", x - 13.5, 200 - 13.5, border);
        p.image("PickupTop", x - 15.5, 200 - 15.5, pickupTint);
    }
    p.image("PresentBack", 760 - 16, 620 - 16.5, border);
    p.image("PresentTop", 760 - 16, 620 - 16.5, pickupTint);
    // walls, first pass
    std::vector<std::pair<double, double>> walls;
    // Six walls run down x = 192 and six along y = 376. Their backs are drawn now and their tops
    // after the arena frame, which is why they are kept in a list.
    for (double y = 64; y <= 224; y += 32) walls.push_back({192, y});
    for (double x = 320; x <= 480; x += 32) walls.push_back({x, 376});
    // Red runs from 0.67 to 1 and blue from 0.33 to 1 across the width: x = 192 gives 0.72 and
    // 0.43.
    for (auto [x, y] : walls) p.image("WallBack", x - 21, y - 21, {x / W * 0.33 + 0.67, 1, 0.33 + x / W * 0.67});
    p.rotated("Bullet", 470 - 6, 520 - 10, -0.6, 6, 10, {1, 1, 0.6});
    p.rotated("Bullet", 860 - 6, 300 - 10, 2.2, 6, 10, {1, 0.6, 0.6});
    // creatures
    p.image("TurretBaseBottom", 1050 - 12, 420 - 12, border);
    p.image("TurretBaseTop", 1050 - 14, 420 - 14, players[1]);
    p.rotated("TurretCannonBottom", 1050 - 16, 420 - 16, -2.2, 16, 16, border);
    p.rotated("TurretCannonTop", 1050 - 18, 420 - 18, -2.2, 18, 18, players[1]);
    p.rotated("ZombieBottom", 700 - 13.5, 520 - 8.5, 0.4, 13.5, 8.5, border);
    p.rotated("ZombieTop", 700 - 16.5, 520 - 11, 0.4, 16.5, 11, players[2]);
    p.rotated("Bee0", 240 - 6.5, 300 - 4, 0.8, 6.5, 4, players[3]);
    p.rotated("Bee1", 255 - 3, 318 - 4, 1.1, 3, 4, players[3]);
    p.rotated("Bee0", 228 - 6.5, 326 - 4, -0.4, 6.5, 4, players[3]);
    p.image("Snowman", 1150 - 18, 600 - 22.5);
    p.image("SnowmanHat", 1150 - 18, 600 - 22.5, players[0]);
    p.image("SnowmanBobble", 1150 - 18, 600 - 22.5);
    // tanks and sparks
    tank(p, 96, H - 96, 3.14159, players[0]);
    tank(p, 430, 300, 0.7, players[1]);
    tank(p, 850, H - 150, -1.2, players[2], true);
    tank(p, 1184, 128, 0.2, players[3]);
    for (int i = 0; i < 8; ++i) {
        const double L = 0.3 + 0.09 * i, a = i * 0.8;
        // Eight sparks spiral round the first bullet at (470, 520). As i grows, L rises from 0.3
        // to 0.93, raising opacity and size and pulling the spark from radius 21 in to about 2.
        p.image("Blob", 470 + std::sin(a) * 30 * (1 - L) - 8 * L, 520 + std::cos(a) * 30 * (1 - L) - 8 * L,
                {1, 1, 1, L}, 0.5 * L, 0.5 * L);
    }
    arenaFrame(p);
    for (auto [x, y] : walls) p.image("WallTop", x - 18, y - 18, border);
    const double hudX[] = {46, 362, 683, 1002}, barX[] = {134, 454, 773, 1092};
    for (int k = 0; k < 4; ++k) {
        p.image("Player" + std::to_string(k + 1) + "Text", hudX[k], 14);
        p.image("ArmourSecondaryBars", barX[k], 10, players[k]);
        // Bar lengths are fractions of 108: player 4 (k = 3) gets 0.3 × 108 = 32.4 of red and the
        // full 108 of green.
        p.rect(barX[k] + 29, 16, (0.9 - 0.2 * k) * 108, 8, {1, 0.45, 0.45});
        p.rect(barX[k] + 29, 38, (0.4 + 0.2 * k) * 108, 8, {0.43, 0.76, 0.41});
    }
    // 300 − 63 − 8 = 229, which is above the tank at (430, 300) in the same player colour.
    const double my = 300 - (16 + 47) - 8;
    p.image("TurnMarkerBottom", 430 - 18.5 + 5, my + 4, border);
    p.image("TurnMarkerTop", 430 - 18.5, my, players[1]);
    // the pickup banner on its way across
    const double bannerX = 160;
    p.image("PickupTextLines", bannerX, H * 0.5 - 72, players[0]);
    cairo_select_font_face(p.cr, "Bebas Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(p.cr, 144);
    cairo_move_to(p.cr, bannerX + 118, H * 0.5 + 32);
    cairo_set_source_rgb(p.cr, 1, 0.95, 0.45);
    cairo_show_text(p.cr, "EXPLODING SHOTS!");
}

} // namespace

// This must agree with drawScene and sceneTitle, which treat 0 as the options screen and any other
// index as the match.
int sceneCount() {
    return 2;
}

std::string sceneTitle(int index) {
    return index == 0 ? "options screen (mock-up)" : "a match (mock-up; the banner text stands in for the game's font)";
}

void drawScene(int index, cairo_t* cr, double x, double y, const PictureLookup& picture) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_clip(cr);
    Painter p{cr, picture};
    if (index == 0)
        optionsScreen(p);
    else
        match(p);
    cairo_restore(cr);
}
