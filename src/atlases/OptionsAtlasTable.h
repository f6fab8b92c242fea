#pragma once

#include <array>

#include "drawing/TextureAtlas.h"

// Where every picture of the options screen lies in its 1024 × 1024 picture, in pixels.
// The art tool packs the pictures by this table and the game reads them by it.
inline constexpr int optionsAtlasWidth = 1024;
inline constexpr int optionsAtlasHeight = 1024;

inline constexpr std::array<AtlasRect, 14> optionsAtlasRects = {{
    // name                       x    y    width height
    {L"OptionsPickupGenBack", 0, 0, 384, 214},
    {L"OptionsRumblor", 385, 0, 265, 81},
    {L"OptionsSlidersBack", 651, 0, 259, 267},
    {L"OptionsSnowflakesBack", 0, 268, 259, 53},
    {L"OptionsMaxPickupsBack", 260, 268, 253, 208},
    {L"OptionsTitle", 514, 268, 231, 47},
    {L"OptionsNumPlayersBack", 746, 268, 205, 164},
    {L"OptionsEditor", 0, 477, 140, 32},
    {L"OptionsMusicBack", 911, 0, 86, 120},
    {L"OptionsRadioUp", 952, 268, 44, 44},
    {L"OptionsRadioDown", 141, 477, 44, 44},
    {L"OptionsHoriSliderTick", 186, 477, 30, 30},
    {L"OptionsEffectsBack", 217, 477, 110, 120},
    {L"OptionsSeatsBack", 813, 522, 210, 440},
}};
