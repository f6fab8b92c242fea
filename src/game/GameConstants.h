#pragma once

#include <numbers>

#include "helper/Types.h"

// Every number of the match that more than one file needs, in one place.
namespace game {

// The arena is the drawing area less a 32-unit border; the band above y = 64 holds the HUD.
constexpr float kArenaLeft = 32.0f;
constexpr float kArenaTop = 64.0f;
constexpr float kArenaRightMargin = 32.0f;
constexpr float kArenaBottomMargin = 32.0f;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Collision pass: above 610 collidables the square root is dropped.
constexpr int kFastCollisionCount = 611;

// Caps on what chain reactions may add.
constexpr int kMaxMines = 256;

// Radii of the passive entities.
constexpr float kWallRadius = 18.0f;
constexpr float kBulletRadius = 5.0f;
constexpr float kMineRadius = 10.0f;
constexpr float kCamouflagedMineRadius = 14.0f;
constexpr float kPuddleRadius = 38.0f;
constexpr float kShockwaveRadius = 64.0f;

// Shockwaves hurt and push while they grow to this size, then only fade.
constexpr float kShockwaveTangibleGrowth = 0.66f;

constexpr ThreeFloats kWhite{1.0f, 1.0f, 1.0f};
constexpr ThreeFloats kBlack{0.0f, 0.0f, 0.0f};
constexpr ThreeFloats kShadowGrey{0.1875f, 0.1875f, 0.1875f};
constexpr ThreeFloats kDrawColour{0.66f, 0.2f, 1.0f};

/// Player colours in player order; the HUD bar frames use the same four.
constexpr ThreeFloats kPlayerColours[4] = {
    {1.0f, 0.95f, 0.45f}, {1.0f, 0.45f, 0.45f}, {0.53f, 0.45f, 1.0f}, {0.45f, 0.97f, 1.0f}};

} // namespace game
