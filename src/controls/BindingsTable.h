#pragma once

#include <array>
#include <string>
#include <vector>

class KeyManager;

/// The players' controls as the key manager holds them, for showing them on screen and changing them.
///
/// Each player has six controls ("P3Forward" ... "P3Secondary"), bound to keyboard keys and to pad inputs
/// ("Joy2Button0"). "Up" and "Down" are older names that share the keys of "Forward" and "Backward" and follow
/// them when those move. A key used by another player control is swapped with it; a key that belongs to the
/// game itself ("Escape", "Tab", "r", "p") is refused, so no key ever ends up doing two things.
class BindingsTable {
public:
    static constexpr int kPlayers = 4;
    static constexpr int kControls = 6;
    /// Control names in the order they are shown: "Forward", "Backward", "Left", "Right", "Primary", "Secondary".
    static const std::array<const wchar_t*, kControls> kControlNames;
    /// What players call them: "FORWARD", "BACK", "LEFT", "RIGHT", "FIRE", "MINE".
    static const std::array<const wchar_t*, kControls> kControlLabels;

    enum class Outcome { Bound, Swapped, Refused, Unchanged };
    struct Change {
        Outcome outcome = Outcome::Unchanged;
        /// The other action that had the key (swapped with, or the reason for a refusal).
        std::wstring otherAction;
        /// The key the action had before, now the other action's after a swap.
        std::wstring previousKey;
    };

    explicit BindingsTable(KeyManager& keys) : keys(keys) {}

    /// "P3Primary" for player index 2, control index 4.
    static std::wstring actionName(int player, int control);
    /// The keys bound to an action: keyboard keys, or pad inputs ("Joy..." names), in the order they were bound.
    std::vector<std::wstring> keysOf(const std::wstring& action, bool pad) const;
    /// Binds the action to keyName in place of its first key of the same kind (keyboard or pad), swapping with
    /// a player control that had keyName and refusing a key the game itself uses. A pad input is taken as the
    /// player's own pad ("Joy1Button3" for "P3Primary" becomes "Joy2Button3"). Does not write the file.
    Change rebind(const std::wstring& action, const std::wstring& keyName);
    /// Every binding back to the game's defaults. Does not write the file.
    void restoreDefaults();
    /// Writes "keyconfig.txt" at once, atomically.
    bool save() const;

    /// A key name as players read it: "w" → "W", "CursorUp" → "UP", "NumPad7" → "NUM 7", "Joy2Button0" → "BUTTON 0".
    static std::wstring keyLabel(const std::wstring& keyName);
    /// An action as players read it: "P3Primary" → "PLAYER 3 FIRE", "Escape" → "ESCAPE".
    static std::wstring actionLabel(const std::wstring& action);
    /// How a keyboard layout plays, from its live keys: "W A S D · C FIRE · V MINE" (the four cursor keys read
    /// "ARROWS"). Empty when the player has no keyboard key.
    std::wstring keyboardSummary(int player) const;

private:
    KeyManager& keys;
};
