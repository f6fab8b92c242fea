#pragma once

#include <array>
#include <string>

/// How well a computer player drives, aims and looks after itself.
enum class ComputerLevel { Easy, Normal, Hard };

/// The name shown for a level: "Easy", "Normal" or "Hard".
inline const wchar_t* computerLevelName(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Easy: return L"Easy";
    case ComputerLevel::Normal: return L"Normal";
    case ComputerLevel::Hard: return L"Hard";
    }
    return L"Normal";
}

/// The six controls of a player, in the order the computer's held state lists them.
enum class Control { Forward, Backward, Left, Right, Primary, Secondary };
constexpr int kControlCount = 6;

/// The control names as they follow "P<n>" in an action ("P2Left").
inline const wchar_t* controlName(int control) {
    static const wchar_t* const names[kControlCount] = {L"Forward", L"Backward", L"Left",
                                                        L"Right",   L"Primary",  L"Secondary"};
    return names[control];
}

/// Which controls are held down in one update.
struct HeldControls {
    std::array<bool, kControlCount> down{};
    bool& operator[](Control c) { return down[static_cast<size_t>(c)]; }
    bool operator[](Control c) const { return down[static_cast<size_t>(c)]; }
};
