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

/// Who plays each player: a panel in the right-hand column, drawn by the screen, with one button per seat
/// telling who plays it, how (its keys), and the damage it takes; the bottom strip of a seat button sets that.
inline constexpr Box kSeatsPanel{1030, 88, 210, 596};
inline constexpr Box kFirstSeatButton{1030 + 6, 88 + 44, 197, 130};
inline constexpr float kSeatButtonStep = 136;
/// The strip at the bottom of a seat button that steps its damage through kHandicaps.
inline constexpr float kSeatDamageStrip = 28;
/// Where a seat's player mark is centred (x on the screen, y below the seat button's top): before the label.
inline constexpr TwoFloats kSeatMark{1030 + 20, 16};
// The right-hand column is the widest reach of the screen.
static_assert(kFirstSeatButton.x + kFirstSeatButton.width <= arenaLayout::kDrawingWidth);
static_assert(kFirstSeatButton.y + 3 * kSeatButtonStep + kFirstSeatButton.height <= kSeatsPanel.y + kSeatsPanel.height);

/// The damage a seat can take, in percent, in the order a click steps through them.
inline constexpr std::array<int, 5> kHandicaps = {50, 75, 100, 125, 150};

/// A session lasts until a player has this many round wins: a panel under music and effects with one box per
/// choice in a row, kSessionBoxStep apart.
inline constexpr Box kSessionPanel{810, 424, 210, 100};
inline constexpr Box kFirstSessionBox{820, 470, 34, 40};
inline constexpr float kSessionBoxStep = 39;
inline constexpr std::array<int, 5> kSessionLengths = {1, 2, 3, 5, 7};
/// Opens the controls screen (so does F1).
inline constexpr Box kControlsButton{810, 536, 210, 52};
/// The smallest text scale of the 32-unit font: its capitals stay 10 pixels tall in an 800 × 600 window.
inline constexpr float kSmallestText = 0.75f;

/// Online play: a panel under the sliders with HOST and JOIN, the address and code typed with the keyboard, the
/// addresses joined lately; once hosting or joined, the match code, the lobby's state and LEAVE.
inline constexpr Box kOnlinePanel{64, 488, 258, 194};
inline constexpr Box kHostButton{72, 530, 117, 38};
inline constexpr Box kJoinButton{197, 530, 117, 38};
inline constexpr Box kAddressField{72, 576, 242, 32};
inline constexpr Box kCodeField{72, 614, 242, 32};
/// The addresses joined lately, side by side under the fields; a click puts one in the address field.
inline constexpr Box kFirstRecent{72, 652, 119, 24};
inline constexpr float kRecentStep = 123;
inline constexpr int kRecentShown = 2;
inline constexpr Box kLeaveButton{72, 636, 242, 38};
/// Hosting: the input delay with the round trip it was chosen from; a click goes AUTO, 0, 1, 2, 3, AUTO.
inline constexpr Box kDelayBox{72, 584, 242, 20};
static_assert(kOnlinePanel.y + kOnlinePanel.height <= arenaLayout::kDrawingHeight - 32);

/// The pickup generators in the order of their radio buttons.
inline constexpr std::array<const wchar_t*, 4> kGenerators = {L"NullGenerator", L"OriginalGenerator",
                                                              L"GradedGenerator", L"MADGenerator"};
/// Unknown generator names play as the original one.
inline constexpr int kDefaultGeneratorIndex = 1;

} // namespace optionsLayout
