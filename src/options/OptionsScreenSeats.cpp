/*
 * Keeps the local seat table and the screen in step: dropIn maps a player's key or pad button to a
 * seat and claims it, learnBindings refreshes the keyboard layouts after the bindings change,
 * seatButtonAt finds which seat box, and whether its damage strip, lies under a point, and
 * seatLines builds each seat's three text lines for drawSeats. In an online session seatLines
 * takes its lines from onlineSeatLines instead. A seat that is taken is saved to the options
 * straight away.
 */
#include "src/options/OptionsScreen.h"

// The seats panel: who plays each seat (keyboard, pad or computer), taking a seat by pressing a player's key or a
// pad's button, and each seat's damage strip.

#include <cwctype>

#include "drawing/Drawer.h"
#include "helper/DebugLog.h"
#include "src/RumblorGlobalData.h"
#include "src/controls/BindingsTable.h"
#include "src/game/GameConstants.h"
#include "src/game/PlayerMarks.h"
#include "src/options/OptionsLayout.h"

using namespace optionsLayout;

void OptionsScreen::dropIn(const std::wstring& action, const std::wstring& keyName) {
    // The action must start with 'P' and have at least three characters; its second character is
    // the player digit, so "P3…" gives player index 2.
    if (action.size() < 3 || action[0] != L'P') return;
    const int player = action[1] - L'1';
    if (player < 0 || player >= SeatTable::kSeats) return;
    SeatTable& seats = globalData->seats;
    // Key names starting with "Joy" come from pads, all others from the keyboard.
    const bool fromPad = keyName.rfind(L"Joy", 0) == 0;
    // A pad is named after its seat; a keyboard layout drives the seat the match would give it.
    const int seat = fromPad ? player : seats.keyboardRoutes(globalData->numPlayers)[static_cast<size_t>(player)];
    // The seat must lie inside the current match and the seat table must accept the drop-in;
    // otherwise nothing is logged, played or saved.
    if (seat < 0 || seat >= globalData->numPlayers || !seats.dropIn(seat, fromPad)) return;
    DEBUG_LOG(L"src/options/OptionsScreenSeats.cpp", __LINE__,
              L"OptionsScreen: Player " << seat + 1 << L" taken by " << (fromPad ? L"a pad" : L"the keyboard") << L" ("
                                        << keyName << L")");
    // The click sound is placed at the x of the seat buttons.
    soundEffects.request(sfx::Effect::Click, kFirstSeatButton.x);
    saveOptions();
}

void OptionsScreen::learnBindings() {
    // Runs only when the controls report a change and a key table is loaded.
    if (!controls.takeChanged() || !globalData->keys) return;
    globalData->seats.learnKeyboardLayouts(*globalData->keys);
}

// The seat boxes are stacked kSeatButtonStep apart from kFirstSeatButton. On a hit, damage (when
// given) is set to whether the point is in the bottom kSeatDamageStrip of the box; a miss returns
// -1 and leaves damage alone.
int OptionsScreen::seatButtonAt(const TwoFloats& position, bool* damage) {
    for (int seat = 0; seat < SeatTable::kSeats; ++seat) {
        const float top = kFirstSeatButton.y + kSeatButtonStep * static_cast<float>(seat);
        if (position.x >= kFirstSeatButton.x && position.x < kFirstSeatButton.x + kFirstSeatButton.width &&
            position.y >= top && position.y < top + kFirstSeatButton.height) {
            if (damage) *damage = position.y >= top + kFirstSeatButton.height - kSeatDamageStrip;
            return seat;
        }
    }
    return -1;
}

std::array<std::wstring, 3> OptionsScreen::seatLines(int seat) const {
    const SeatTable& seats = globalData->seats;
    const SeatTable::Seat& chosen = seats.seat(seat);
    std::array<std::wstring, 3> lines;
    // An online session replaces the local description entirely.
    if (onlineSeatLines(seat, lines)) return lines;
    // The keyboard layout that reaches this seat in a match of the chosen size.
    int layout = -1;
    const auto routes = seats.keyboardRoutes(globalData->numPlayers);
    // When several layouts route to this seat the last one wins; -1 means no keyboard layout
    // reaches it.
    for (int p = 0; p < SeatTable::kSeats; ++p) {
        if (routes[static_cast<size_t>(p)] == seat) layout = p;
    }
    std::wstring keys;
    if (layout >= 0 && globalData->keys) keys = BindingsTable(*globalData->keys).keyboardSummary(layout);
    auto upper = [](std::wstring text) {
        for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
        return text;
    };
    switch (chosen.controller) {
    case SeatTable::Controller::Keyboard:
        lines[0] = L"KEYBOARD";
        // A keyboard seat with no summary points the player to the controls screen.
        lines[1] = keys.empty() ? L"NO KEYS: SEE CONTROLS" : keys;
        break;
    case SeatTable::Controller::Pad:
        lines[0] = L"PAD " + std::to_wstring(seat + 1);
        lines[1] = upper(chosen.padName);
        break;
    case SeatTable::Controller::Computer:
        lines[0] = upper(std::wstring(L"COMPUTER · ") + SeatTable::levelText(chosen.level));
        // A computer seat says how a player can take it over, depending on whether the seat is in
        // the match and a keyboard layout with keys reaches it.
        if (seat >= globalData->numPlayers) {
            lines[1] = L"NOT IN THIS MATCH";
        } else if (layout >= 0 && !keys.empty()) {
            // The keys that reach this seat are this player's, whichever layout they belong to.
            lines[1] = L"PRESS ANY OF PLAYER " + std::to_wstring(seat + 1) + L"'S KEYS TO PLAY";
        } else {
            lines[1] = L"PRESS A BUTTON ON PAD " + std::to_wstring(seat + 1) + L" TO PLAY";
        }
        break;
    }
    // Every local seat shows its handicap as a percentage.
    lines[2] = L"DAMAGE " + std::to_wstring(globalData->handicaps[static_cast<size_t>(seat)]) + L"%";
    return lines;
}

void OptionsScreen::drawSeats(Drawer& drawer) {
    constexpr ThreeFloats kPanel{0.03f, 0.03f, 0.05f};
    constexpr ThreeFloats kHint{0.85f, 0.85f, 0.85f};
    drawer.fillRect({kSeatsPanel.x, kSeatsPanel.y}, {kSeatsPanel.width, kSeatsPanel.height}, kPanel, 0.6f);
    texts.draw(drawer, L"SEATS", L"KilledByFont", {kSeatsPanel.x + 10.0f, kSeatsPanel.y + 31.0f}, 190.0f, 0, 0.95f,
               {0.95f, 0.95f, 0.95f});
    drawer.fillRect({kSeatsPanel.x + 10.0f, kSeatsPanel.y + 36.0f}, {60.0f, 1.0f}, game::kWhite, 0.3f);
    for (int seat = 0; seat < SeatTable::kSeats; ++seat) {
        const auto index = static_cast<size_t>(seat);
        const ThreeFloats& colour = game::kPlayerColours[index];
        const float left = kFirstSeatButton.x;
        const float top = kFirstSeatButton.y + kSeatButtonStep * static_cast<float>(seat);
        const float width = kFirstSeatButton.width;
        const float height = kFirstSeatButton.height;
        // Seats without a tank in the chosen number of players are shown faded.
        const float alpha = seat < seatsInMatch() ? 1.0f : 0.45f;
        // The fill brightens for the hovered seat; the four one-pixel rectangles that follow are
        // its outline.
        drawer.fillRect({left, top}, {width, height}, colour, seat == hoveredSeat ? 0.14f : 0.05f);
        drawer.fillRect({left, top}, {width, 1.0f}, colour, 0.45f * alpha);
        drawer.fillRect({left, top + height - 1.0f}, {width, 1.0f}, colour, 0.45f * alpha);
        drawer.fillRect({left, top}, {1.0f, height}, colour, 0.45f * alpha);
        drawer.fillRect({left + width - 1.0f, top}, {1.0f, height}, colour, 0.45f * alpha);
        // The player's shape mark beside the label, so seats are told apart without colour too.
        const float half = 0.5f * game::kPlayerMarkSize * game::kPlayerMarkScale;
        drawer.drawImage(game::playerMark(seat), {kSeatMark.x - half, top + kSeatMark.y - half},
                         {game::kPlayerMarkScale, game::kPlayerMarkScale}, colour, alpha);
        texts.draw(drawer, L"PLAYER " + std::to_wstring(seat + 1), L"KilledByFont", {left + 32.0f, top + 27.0f},
                   width - 40.0f, 0, 0.85f, colour, alpha);
        const std::array<std::wstring, 3> lines = seatLines(seat);
        texts.draw(drawer, lines[0], L"KilledByFont", {left + 8.0f, top + 54.0f}, width - 16.0f, 0, 0.8f, colour,
                   alpha);
        texts.draw(drawer, lines[1], L"KilledByFont", {left + 8.0f, top + 76.0f}, width - 16.0f, 0, kSmallestText,
                   kHint, alpha);
        // The damage strip: a click steps it.
        const float strip = top + height - kSeatDamageStrip;
        drawer.fillRect({left + 1.0f, strip}, {width - 2.0f, kSeatDamageStrip - 1.0f}, colour,
                        seat == hoveredSeat && hoveredDamage ? 0.22f : 0.1f);
        texts.draw(drawer, lines[2], L"KilledByFont", {left + 8.0f, strip + 22.0f}, width - 16.0f, 0, kSmallestText,
                   colour, alpha);
    }
}
