#pragma once

#include "src/ai/ComputerLevel.h"

/// How a computer level plays: one row per level, so the levels' differences read side by side.
struct ComputerTuning {
    float aimNoise;     ///< radians of wobble added to the aim
    bool lead;          ///< aims where a moving tank will be
    float fireSlack;    ///< extra radians of aim error at which it still fires
    float dodgeChance;  ///< share of the shots coming straight at it that it sees in time; 0 never dodges
    int dodgeHorizon;   ///< how many updates before a shot arrives it can see it coming
    float hazardMargin; ///< extra distance kept from mines, fields and shockwaves
    bool avoidFields;   ///< keeps off fields
    bool bankShots;     ///< fires off the border when bullets bounce
    float pickupRange;  ///< goes for pickups closer than this
    bool useMADButton;
    bool layMines;
    int reaction;    ///< updates between fresh looks at the target's movement
    float nearRange; ///< backs off from a target closer than this
    float farRange;  ///< closes in on a target further than this
};

// Even the best hand wobbles a little: with a dead-steady aim the hard players' duels ran the same way time
// after time, and small differences between the seats rather than the play decided who won. A shot fired
// from across the arena takes about 50 updates to arrive: the hard player sees it at once, the normal one
// only once it is close and only now and then.
// clang-format off
inline constexpr ComputerTuning kComputerTunings[] = {
    //           aim    lead   slack  dodge  sees margin fields bank   pickups  MAD    mines  react near    far
    /* Easy   */ {0.20f, false, 0.10f, 0.00f, 0,  10.0f, false, false, 140.0f,  false, false, 20,   160.0f, 260.0f},
    /* Normal */ {0.16f, true,  0.04f, 0.40f, 35, 14.0f, true,  false, 450.0f,  false, true,  8,    180.0f, 300.0f},
    /* Hard   */ {0.04f, true,  0.00f, 1.00f, 70, 20.0f, true,  true,  2000.0f, true,  true,  1,    180.0f, 300.0f},
};
// clang-format on

/// The row of a level.
inline const ComputerTuning& computerTuning(ComputerLevel level) {
    return kComputerTunings[static_cast<int>(level)];
}
