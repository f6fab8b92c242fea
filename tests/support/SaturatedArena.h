#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "src/game/Bullet.h"
#include "src/game/Mine.h"
#include "src/game/ShockwaveEntity.h"
#include "tests/support/MatchFixture.h"

/// The ceilings the game's budgets allow.
inline constexpr int kSaturatedBullets = 450;
inline constexpr int kSaturatedMines = 256;
inline constexpr int kSaturatedShockwaves = 200;

/// Tops a match's bullets, mines and shockwaves up to the saturated arena's ceilings, directly
/// and past the per-update budgets; `phase` walks the positions on from call to call.
inline void saturate(GamePlayState& state, int& phase) {
    const TwoFloats size = state.getAreaSize();
    while (static_cast<int>(state.world().bullets.size()) < kSaturatedBullets) {
        const float a = 0.61803f * static_cast<float>(phase++);
        const TwoFloats at{80.0f + std::fmod(37.0f * static_cast<float>(phase), size.x - 160.0f),
                           110.0f + std::fmod(53.0f * static_cast<float>(phase), size.y - 180.0f)};
        auto bullet =
            std::make_shared<Bullet>(at, TwoFloats{std::sin(a), std::cos(a)}, ThreeFloats{1, 0.45f, 0.45f}, L"Player2");
        state.world().bullets.push_back(bullet);
        state.world().collidables.push_back(bullet);
    }
    while (static_cast<int>(state.world().mines.size()) < kSaturatedMines) {
        const int n = phase++;
        const TwoFloats at{60.0f + std::fmod(71.0f * static_cast<float>(n), size.x - 120.0f),
                           90.0f + std::fmod(29.0f * static_cast<float>(n), size.y - 150.0f)};
        auto mine = std::make_shared<Mine>(at, L"Player3", ThreeFloats{0.53f, 0.45f, 1});
        state.world().mines.push_back(mine);
        state.world().collidables.push_back(mine);
    }
    while (static_cast<int>(state.world().shockwaves.size()) < kSaturatedShockwaves) {
        const int n = phase++;
        const TwoFloats at{100.0f + std::fmod(97.0f * static_cast<float>(n), size.x - 200.0f),
                           120.0f + std::fmod(43.0f * static_cast<float>(n), size.y - 200.0f)};
        auto wave = std::make_shared<ShockwaveEntity>(at, ThreeFloats{0.45f, 0.97f, 1});
        wave->growth = std::fmod(0.013f * static_cast<float>(n), 1.0f);
        state.world().shockwaves.push_back(wave);
        state.world().collidables.push_back(wave);
    }
}

/// The busiest arena the game's budgets allow: 450 bullets, 256 mines and 200 shockwaves
/// kept at their ceilings, four tanks turning and firing and never dying.
class SaturatedArena {
public:
    static constexpr int kBulletCeiling = kSaturatedBullets;
    static constexpr int kMineCeiling = kSaturatedMines;
    static constexpr int kShockwaveCeiling = kSaturatedShockwaves;

    explicit SaturatedArena(bool saturated = true, int32_t seed = 11) : match(4, seed), busy(saturated) {
        if (!busy) return;
        for (size_t i = 0; i < match.state->world().tanks.size(); ++i) {
            const std::wstring player = L"P" + std::to_wstring(i + 1);
            match.state->keyPressed(player + L"Primary", L"", 0);
            match.state->keyPressed(player + (i % 2 ? L"Left" : L"Right"), L"", 0);
        }
        refill();
    }

    /// Tops the lists up to their ceilings and keeps the tanks alive so the match never ends.
    void refill() {
        if (!busy) return;
        for (const auto& tank : match.state->world().tanks) tank->armour = 1.0f;
        saturate(*match.state, phase);
    }

    MatchFixture match;
    bool busy;
    int phase = 0;
};
