#pragma once

#include <array>
#include <string>

class KeyManager;

/// Who plays each of the four players: a person on a pad or on the keyboard, or the computer.
///
/// The key bindings stay as they are; the table only decides where their actions go.
/// - A player whose actions are bound to keyboard keys owns a keyboard layout (by default players 3 and 4:
///   "w a s d c v" and the cursor keys with "NumPad7"/"NumPad8").
/// - A pad takes a seat and is named "Joy" + the seat's index, so the "Joy<n>" bindings of that player apply.
/// - In a match with fewer tanks than layouts, a layout whose player has no tank drives the first tank that
///   has neither a layout nor a pad of its own: with "2 players" the letters drive tank 1, the cursors tank 2.
/// - Every seat starts with the computer; the first press of a control that reaches a computer seat makes it
///   that person's (drop-in). The choice lasts while the program runs.
class SeatTable {
public:
    static constexpr int kSeats = 4;
    enum class Controller { Computer, Keyboard, Pad };
    /// Computer levels.
    static constexpr int kEasy = 0;
    static constexpr int kNormal = 1;
    static constexpr int kHard = 2;

    struct Seat {
        Controller controller = Controller::Computer;
        int level = kNormal;
        bool padConnected = false; ///< a pad sits in this seat's slot ("Joy" + index)
        std::wstring padName;
    };

    /// Learns which players own keyboard keys (a binding of "P<n>..." to a name not starting with "Joy").
    void learnKeyboardLayouts(const KeyManager& keys);
    void setKeyboardLayout(int player, bool owned) { keyboardLayouts[static_cast<size_t>(player)] = owned; }
    bool hasKeyboardLayout(int player) const { return keyboardLayouts[static_cast<size_t>(player)]; }

    /// The tank each keyboard layout drives in a match of `tanks` tanks (-1: none).
    std::array<int, kSeats> keyboardRoutes(int tanks) const;

    /// The slot a newly connected pad takes: the seat a pad has just left when it is free again (the pad is
    /// back), else the first seat without a pad that no person plays from the keyboard, else the first seat
    /// without a pad; -1 when all four have one. Marks the seat as the pad's.
    int connectPad(const std::wstring& name);
    /// The pad in that slot is gone; a seat it played goes to the computer.
    void disconnectPad(int slot);

    /// A person pressed a control that reaches this seat; true when the seat was the computer's until now.
    bool dropIn(int seat, bool fromPad);
    /// The options screen's click: computer easy, normal, hard, then the person's own controls (when the
    /// seat has a pad, or a keyboard layout in a match of `tanks` tanks), then round again.
    void cycle(int seat, int tanks);
    void setComputer(int seat, int level);

    /// "Computer", "Keyboard" or the pad's name.
    std::wstring controllerText(int seat) const;
    /// "Easy", "Normal" or "Hard".
    static const wchar_t* levelText(int level);

    const Seat& seat(int index) const { return seats[static_cast<size_t>(index)]; }
    Seat& seat(int index) { return seats[static_cast<size_t>(index)]; }
    bool isComputer(int index) const { return seat(index).controller == Controller::Computer; }

private:
    std::array<Seat, kSeats> seats;
    std::array<bool, kSeats> keyboardLayouts{false, false, true, true};
    int lastPadLeft = -1; ///< the seat whose pad was removed last
};
