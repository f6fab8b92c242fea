#pragma once

#include <array>
#include <cstddef>

#include "helper/Types.h"

// Where everything of the match sits, in drawing-area units. Positions that follow the area's size are
// distances from its edges; the HUD band along the top has fixed places for four players.
namespace arenaLayout {

/// The drawing area every screen is laid out in; the window scales it to its own size.
inline constexpr int kDrawingWidth = 1280;
inline constexpr int kDrawingHeight = 720;

// The wall grid: four columns of six blocks spread evenly between kColumnInset from each side, the first
// and third hanging from the top of the arena, the second and fourth standing on its bottom; and two rows
// of six reaching in from kRowInset at each side across the arena's middle.
inline constexpr int kWallsPerLine = 6;
inline constexpr float kWallStep = 32.0f;
inline constexpr float kColumnInset = 192.0f;
inline constexpr float kHangingColumnTop = 64.0f;
/// A standing column's first block sits this far above the bottom of the area.
inline constexpr float kStandingColumnRise = 192.0f;
inline constexpr float kRowInset = 320.0f;
/// The rows' height: the middle between the HUD band (64) and the bottom border (32).
inline constexpr float kRowCentreInset = 96.0f;
inline constexpr float kRowCentreOffset = 64.0f;

// Tank starts: on the bottom row kStartInset above the bottom, on the top row at kTopStartY, and
// kStartInset in from the sides. Tanks on the bottom row start facing up.
inline constexpr float kStartInset = 96.0f;
inline constexpr float kTopStartY = 128.0f;

// The HUD: each player's label, the frame of their armour and mine bars, and under the label the
// message of their last kill.
inline constexpr std::array<float, 4> kHudLabelX = {46.0f, 362.0f, 683.0f, 1002.0f};
inline constexpr float kHudLabelY = 14.0f;
/// Each player's mark sits left of their label, a little lower.
inline constexpr float kHudMarkInset = 17.0f;
inline constexpr float kHudMarkY = 28.0f;
inline constexpr std::array<float, 4> kHudFrameX = {134.0f, 454.0f, 773.0f, 1092.0f};
inline constexpr float kHudFrameY = 10.0f;
/// The bars start this far into the frame; full bars are kBarLength long.
inline constexpr float kBarOffsetX = 29.0f;
inline constexpr float kArmourBarY = 16.0f;
inline constexpr float kMineBarY = 38.0f;
inline constexpr float kBarHeight = 8.0f;
inline constexpr float kBarLength = 108.0f;
inline constexpr float kHudMessageY = 96.0f;
inline constexpr float kHudMessageWidth = 240.0f;
/// The result and "Paused" are written across the area this far below its middle, with a shadow kBigShadow
/// down and right; the pause's reason sits kPauseReasonDrop lower, its shadow kSmallShadow off.
inline constexpr float kCentreTextDrop = 32.0f;
inline constexpr float kBigShadow = 8.0f;
inline constexpr float kPauseReasonDrop = 64.0f;
inline constexpr float kSmallShadow = 2.0f;
/// How dark the arena goes behind the pause texts.
inline constexpr float kPauseDim = 0.45f;
/// The cheat console's text.
inline constexpr TwoFloats kConsolePosition{64.0f, 128.0f};
inline constexpr float kConsoleWidth = 512.0f;

/// Work per update for a crowd of live things: while fewer than `below` live, `budget` apply.
struct Budget {
    std::size_t below;
    int budget;
};
/// Bullets: the budget falls as bullets crowd the arena; beyond the last step it is 1.
inline constexpr std::array<Budget, 3> kBulletBudgets = {{{200, 32}, {400, 16}, {450, 8}}};
inline constexpr int kCrowdedBulletBudget = 1;
/// Shockwaves: beyond the last step the budget stays where the last update left it.
inline constexpr std::array<Budget, 3> kShockwaveBudgets = {{{50, 16}, {100, 8}, {200, 1}}};

} // namespace arenaLayout
