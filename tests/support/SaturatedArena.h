#pragma once

#include <cmath>
#include <memory>

#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/Mine.h"
#include "src/game/ShockwaveEntity.h"

// The busiest arena the match allows: as many bullets, mines and shockwaves as the caps let live.

inline constexpr int kBulletCeiling = 450;
inline constexpr int kMineCeiling = 256;
inline constexpr int kShockwaveCeiling = 200;

/// Tops the arena up to the saturated counts; the lists are filled directly, past the
/// per-update budgets, so the counts stay at their ceilings from one update to the next.
inline void saturate(GamePlayState& state, int& phase) {
    const TwoFloats size = state.getAreaSize();
    while (static_cast<int>(state.bullets.size()) < kBulletCeiling) {
        const float a = 0.61803f * static_cast<float>(phase++);
        const TwoFloats at{80.0f + std::fmod(37.0f * static_cast<float>(phase), size.x - 160.0f),
                           110.0f + std::fmod(53.0f * static_cast<float>(phase), size.y - 180.0f)};
        auto bullet =
            std::make_shared<Bullet>(at, TwoFloats{std::sin(a), std::cos(a)}, ThreeFloats{1, 0.45f, 0.45f}, L"Player2");
        state.bullets.push_back(bullet);
        state.collidables.push_back(bullet);
    }
    while (static_cast<int>(state.mines.size()) < kMineCeiling) {
        const int n = phase++;
        const TwoFloats at{60.0f + std::fmod(71.0f * static_cast<float>(n), size.x - 120.0f),
                           90.0f + std::fmod(29.0f * static_cast<float>(n), size.y - 150.0f)};
        auto mine = std::make_shared<Mine>(at, L"Player3", ThreeFloats{0.53f, 0.45f, 1});
        state.mines.push_back(mine);
        state.collidables.push_back(mine);
    }
    while (static_cast<int>(state.shockwaves.size()) < kShockwaveCeiling) {
        const int n = phase++;
        const TwoFloats at{100.0f + std::fmod(97.0f * static_cast<float>(n), size.x - 200.0f),
                           120.0f + std::fmod(43.0f * static_cast<float>(n), size.y - 200.0f)};
        auto wave = std::make_shared<ShockwaveEntity>(at, ThreeFloats{0.45f, 0.97f, 1});
        wave->growth = std::fmod(0.013f * static_cast<float>(n), 1.0f);
        state.shockwaves.push_back(wave);
        state.collidables.push_back(wave);
    }
}
