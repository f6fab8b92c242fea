/*
 * Names each picture of the main atlas and gives its rectangle in pixels; MainAtlas.cpp turns this
 * array into the table the atlas reads its images from. The rectangles sit in shelves starting at
 * y 0, 108 and 164, each shelf one pixel below the tallest picture above it: PickupTextLines, at
 * height 107, puts the second shelf at 108.
 */
#pragma once

#include <array>

#include "drawing/TextureAtlas.h"

// Where every picture of the main atlas lies in its 1024 × 256 picture, in pixels.
// The art tool packs the pictures by this table and the game reads them by it.
inline constexpr int mainAtlasWidth = 1024;
// Every rectangle fits these bounds: the fullest shelves end at x 1023 (MADButtonCracks2 at 968
// plus 55), and the lowest shelf ends at y 175.
inline constexpr int mainAtlasHeight = 256;

// Neighbours on a shelf leave a one-pixel gap: ArmourSecondaryBars ends at 144 and PickupTextLines
// starts at 145.
inline constexpr std::array<AtlasRect, 52> mainAtlasRects = {{
    // name                     x     y    width height
    {L"ArmourSecondaryBars", 0, 0, 144, 44},
    {L"PickupTextLines", 145, 0, 125, 107},
    {L"Player2Text", 271, 0, 88, 39},
    {L"Player3Text", 360, 0, 87, 39},
    {L"Player4Text", 448, 0, 87, 39},
    {L"Puddle", 536, 0, 84, 84},
    {L"Player1Text", 621, 0, 83, 39},
    {L"BigTankLine", 705, 0, 80, 80},
    {L"BigTankBack", 786, 0, 64, 64},
    {L"MADButtonWall", 851, 0, 60, 60},
    {L"MADButtonCracks1", 912, 0, 55, 55},
    {L"MADButtonCracks2", 968, 0, 55, 55},
    {L"MADButtonCracks3", 0, 108, 55, 55},
    {L"MADButtonFloor", 56, 108, 55, 55},
    {L"MADButtonGlass", 112, 108, 55, 55},
    {L"WallBack", 168, 108, 42, 42},
    {L"TankLine", 211, 108, 40, 40},
    {L"MADButtonTop", 252, 108, 37, 35},
    {L"TurnMarkerTop", 290, 108, 37, 47},
    {L"WallTop", 328, 108, 36, 36},
    {L"SnowmanHat", 365, 108, 36, 45},
    {L"Snowman", 402, 108, 36, 45},
    {L"SnowmanBobble", 439, 108, 36, 45},
    {L"TurretCannonTop", 476, 108, 36, 36},
    {L"ZombieTop", 513, 108, 33, 22},
    {L"Blob", 547, 108, 32, 32},
    {L"PresentBack", 580, 108, 32, 33},
    {L"PresentTop", 613, 108, 32, 33},
    {L"TankBack", 646, 108, 32, 32},
    {L"TurretCannonBottom", 679, 108, 32, 32},
    {L"PickupTop", 712, 108, 31, 31},
    {L"MADButtonBottom", 744, 108, 30, 27},
    {L"TurretBaseTop", 775, 108, 28, 28},
    {L"TurnMarkerBottom", 804, 108, 27, 39},
    {L"ZombieBottom", 832, 108, 27, 17},
    {L"PickupBack", 860, 108, 27, 27},
    {L"TurretBaseBottom", 888, 108, 24, 24},
    {L"ArenaCornerBack", 913, 108, 24, 24},
    {L"ArenaCornerLine", 938, 108, 22, 22},
    {L"Bee0", 961, 108, 13, 8},
    {L"MineBack", 975, 108, 12, 12},
    {L"Bullet", 988, 108, 12, 20},
    {L"Snowball", 1001, 108, 11, 11},
    {L"Snowflake1", 1013, 108, 10, 9},
    {L"Snowflake0", 0, 164, 7, 8},
    {L"Snowflake2", 8, 164, 7, 8},
    {L"MineTop", 16, 164, 7, 7},
    {L"Bee1", 24, 164, 6, 8},
    {L"PlayerMark1", 31, 164, 11, 11},
    {L"PlayerMark2", 43, 164, 11, 11},
    {L"PlayerMark3", 55, 164, 11, 11},
    {L"PlayerMark4", 67, 164, 11, 11},
}};
