#pragma once

// Each player's shape mark (dot, bar, triangle, ring): 11 × 11 main-atlas pictures drawn in the
// player's colour, so players are told apart by shape as well as by colour.
namespace game {

inline constexpr const wchar_t* kPlayerMarks[4] = {L"PlayerMark1", L"PlayerMark2", L"PlayerMark3", L"PlayerMark4"};
/// The marks' size in pixels; they are drawn centred on a point.
inline constexpr float kPlayerMarkSize = 11.0f;
/// They are drawn this much larger than their pictures, so that they stay at least 8 pixels wide when an
/// 800 × 600 window shows the 1280-unit area at 0.625.
inline constexpr float kPlayerMarkScale = 1.25f;

/// The mark of the player with that index (0..3), or null.
inline const wchar_t* playerMark(int playerIndex) {
    return playerIndex >= 0 && playerIndex < 4 ? kPlayerMarks[playerIndex] : nullptr;
}

} // namespace game
