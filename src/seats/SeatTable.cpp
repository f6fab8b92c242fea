/*
 * Decides who plays each of the four seats and which tank each keyboard layout drives.
 * learnKeyboardLayouts should run once the bindings are loaded, because keyboardRoutes reads the
 * layouts it sets. connectPad and disconnectPad share lastPadLeft, so a pad that is unplugged and
 * plugged back finds its old seat. cycle asks keyboardRoutes whether a seat's person has any keys
 * at all.
 */
#include "src/seats/SeatTable.h"

#include "helper/KeyManager.h"

void SeatTable::learnKeyboardLayouts(const KeyManager& keys) {
    // Clearing first drops the default layouts: bindings with no keyboard keys leave no layout.
    keyboardLayouts.fill(false);
    for (const auto& [keyName, action] : keys.getBindings()) {
        // For "P1Forward", player is '1' - '1' = 0; a digit outside 1..4 gives an index the range
        // check ignores.
        if (action.size() < 3 || action[0] != L'P' || keyName.rfind(L"Joy", 0) == 0) continue;
        const int player = action[1] - L'1';
        if (player >= 0 && player < kSeats) keyboardLayouts[static_cast<size_t>(player)] = true;
    }
}

std::array<int, SeatTable::kSeats> SeatTable::keyboardRoutes(int tanks) const {
    std::array<int, kSeats> routes{-1, -1, -1, -1};
    std::array<bool, kSeats> driven{};
    for (int p = 0; p < kSeats && p < tanks; ++p) {
        if (!keyboardLayouts[static_cast<size_t>(p)]) continue;
        routes[static_cast<size_t>(p)] = p;
        driven[static_cast<size_t>(p)] = true;
    }
    // A layout without a tank of its own moves to the first tank nobody can otherwise drive.
    for (int p = 0; p < kSeats; ++p) {
        // Only layouts whose own player has no tank move. With 2 tanks and layouts 2 and 3, layout
        // 2 takes tank 0 and layout 3 takes tank 1. A tank that has a pad is skipped, so a layout
        // can stay at -1.
        if (!keyboardLayouts[static_cast<size_t>(p)] || p < tanks) continue;
        for (int t = 0; t < tanks; ++t) {
            if (driven[static_cast<size_t>(t)] || seat(t).padConnected) continue;
            routes[static_cast<size_t>(p)] = t;
            driven[static_cast<size_t>(t)] = true;
            break;
        }
    }
    return routes;
}

int SeatTable::connectPad(const std::wstring& name) {
    // The seat just left is reused only while it still lacks a pad and nobody plays it from the
    // keyboard.
    int slot =
        lastPadLeft >= 0 && !seat(lastPadLeft).padConnected && seat(lastPadLeft).controller != Controller::Keyboard
            ? lastPadLeft
            : -1;
    // Cleared so the remembered seat applies to the next connection only.
    lastPadLeft = -1;
    for (int i = 0; i < kSeats && slot < 0; ++i) {
        if (!seat(i).padConnected && seat(i).controller != Controller::Keyboard) slot = i;
    }
    // The last resort may take a keyboard seat; the person there keeps it, since only a computer
    // seat turns into a pad seat.
    for (int i = 0; i < kSeats && slot < 0; ++i) {
        if (!seat(i).padConnected) slot = i;
    }
    if (slot < 0) return -1;
    Seat& taken = seat(slot);
    taken.padConnected = true;
    taken.padName = name;
    // Plugging a pad in is asking to play; a person already on the keyboard keeps the seat.
    if (taken.controller == Controller::Computer) taken.controller = Controller::Pad;
    return slot;
}

void SeatTable::disconnectPad(int slot) {
    if (slot < 0 || slot >= kSeats) return;
    Seat& left = seat(slot);
    lastPadLeft = slot;
    left.padConnected = false;
    left.padName.clear();
    // A person on the keyboard in this seat keeps it.
    if (left.controller == Controller::Pad) left.controller = Controller::Computer;
}

bool SeatTable::dropIn(int index, bool fromPad) {
    if (index < 0 || index >= kSeats || !isComputer(index)) return false;
    seat(index).controller = fromPad ? Controller::Pad : Controller::Keyboard;
    return true;
}

void SeatTable::cycle(int index, int tanks) {
    if (index < 0 || index >= kSeats) return;
    Seat& s = seat(index);
    if (s.controller != Controller::Computer) {
        setComputer(index, kEasy);
        return;
    }
    if (s.level < kHard) {
        s.level += 1;
        return;
    }
    // Past Hard, the seat goes to its pad, or else to a keyboard layout routed to it. If it has
    // neither, it wraps back to Easy.
    const auto routes = keyboardRoutes(tanks);
    bool keyboard = false;
    for (int route : routes) keyboard |= route == index;
    if (s.padConnected) {
        s.controller = Controller::Pad;
    } else if (keyboard) {
        s.controller = Controller::Keyboard;
    } else {
        s.level = kEasy; // nobody could play it: round the levels again
    }
}

void SeatTable::setComputer(int index, int level) {
    if (index < 0 || index >= kSeats) return;
    seat(index).controller = Controller::Computer;
    // Clamped to kEasy..kHard, the range levelText can index.
    seat(index).level = level < kEasy ? kEasy : (level > kHard ? kHard : level);
}

std::wstring SeatTable::controllerText(int index) const {
    const Seat& s = seat(index);
    switch (s.controller) {
    case Controller::Computer: return L"Computer";
    case Controller::Keyboard: return L"Keyboard";
    case Controller::Pad: return s.padName.empty() ? std::wstring(L"Pad") : s.padName;
    }
    return L"Computer";
}

const wchar_t* SeatTable::levelText(int level) {
    static const wchar_t* const names[] = {L"Easy", L"Normal", L"Hard"};
    return names[level < kEasy ? kEasy : (level > kHard ? kHard : level)];
}
