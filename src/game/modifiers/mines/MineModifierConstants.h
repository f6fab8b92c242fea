#pragma once

#include "helper/Types.h"

/// The numbers of the mine triggers and fields in one place.
namespace minemods {
// A bee mine releases 8 to 11 bees.
constexpr int kFewestBees = 8;
constexpr double kBeeSpread = 3.9999;

constexpr float kHealPerUpdate = 0.001f;
constexpr float kSlowFactor = 0.5f;
constexpr float kSpeedFactor = 2.0f;

// The incendiary burst: eight bullets 45 degrees apart, owned by the field so that they pass
// through incendiary fields instead of bursting again.
constexpr int kBurstBullets = 8;
constexpr float kBurstStep = 0.125f;
inline const wchar_t* const kIncendiaryOwner = L"Incendiary field";

// Field colours.
constexpr ThreeFloats kHealingColour{0.88f, 0.16f, 0.625f};
constexpr ThreeFloats kIncendiaryColour{0.65f, 0.32f, 0.1f};
constexpr ThreeFloats kNullColour{0.26f, 0.12f, 0.36f};
constexpr ThreeFloats kSlowColour{0.56f, 0.23f, 0.23f};
constexpr ThreeFloats kSpeedColour{0.25f, 0.45f, 0.25f};
} // namespace minemods
