#pragma once

#include <array>

#include "helper/Types.h"
#include "src/game/ArenaLayout.h"

// Where everything on the options screen sits, in units of the drawing area (arenaLayout::kDrawingWidth wide).
namespace optionsLayout {

struct Box {
    float x, y, width, height;
};

inline constexpr Box kShakeSlider{65, 101, 254, 32};
inline constexpr Box kBackgroundSlider{65, 205, 254, 32};
inline constexpr Box kBorderSlider{65, 315, 254, 32};
inline constexpr Box kSnowflakeSlider{65, 417, 254, 32};
inline constexpr Box kGeneratorButtons{404, 128, 44, 176};
inline constexpr Box kMaxPickupsButtons{404, 372, 44, 176};
inline constexpr Box kPlayersButtons{814, 128, 44, 132};
inline constexpr Box kMusicButtons{814, 320, 44, 88};
inline constexpr Box kEffectsButtons{914, 320, 44, 88};
/// The start button sits this far above the bottom of the area (its own height plus a margin).
inline constexpr Box kStartButton{507, 81 + 64, 265, 81};

inline constexpr const wchar_t* kSliderKnob = L"OptionsHoriSliderTick";
inline constexpr const wchar_t* kRadioUp = L"OptionsRadioUp";
inline constexpr const wchar_t* kRadioDown = L"OptionsRadioDown";
inline constexpr const wchar_t* kStartImage = L"OptionsRumblor";

struct Panel {
    const wchar_t* image;
    TwoFloats position;
};
/// Drawn behind the widgets, in this order.
inline constexpr std::array<Panel, 7> kPanels = {{
    {L"OptionsTitle", {36, 10}},
    {L"OptionsSlidersBack", {64, 112}},
    {L"OptionsPickupGenBack", {400, 88}},
    {L"OptionsMaxPickupsBack", {400, 332}},
    {L"OptionsNumPlayersBack", {810, 88}},
    {L"OptionsMusicBack", {810, 280}},
    {L"OptionsEffectsBack", {910, 280}},
}};
/// December only, after the sliders' panel.
inline constexpr Panel kSnowflakePanel{L"OptionsSnowflakesBack", {64, 428}};

/// Who plays each player: a panel in the right-hand column with one button per seat, 98 apart.
inline constexpr Panel kSeatsPanel{L"OptionsSeatsBack", {1030, 88}};
inline constexpr Box kFirstSeatButton{1030 + 6, 88 + 44, 197, 89};
inline constexpr float kSeatButtonStep = 98;
/// Where a seat's player mark is centred (x on the screen, y below the seat button's top): after the "PLAYER n" label.
inline constexpr TwoFloats kSeatMark{1030 + 130, 17};
// The right-hand column is the widest reach of the screen.
static_assert(kFirstSeatButton.x + kFirstSeatButton.width <= arenaLayout::kDrawingWidth);

/// The pickup generators in the order of their radio buttons.
inline constexpr std::array<const wchar_t*, 4> kGenerators = {L"NullGenerator", L"OriginalGenerator",
                                                              L"GradedGenerator", L"MADGenerator"};
/// Unknown generator names play as the original one.
inline constexpr int kDefaultGeneratorIndex = 1;

} // namespace optionsLayout
