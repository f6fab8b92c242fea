/*
 * Runs the online panel of the options screen: hosting or joining a session, typing the address
 * and code, choosing the input delay and drawing it all. The session lives in globalData->online,
 * a shared OnlineGame, and each method reads it on every call: with a session, clicks and drawing
 * switch to its lobby view; without one, typing and clicking edit addressText and codeText.
 * updateOnline is called each frame to drop a session that has ended, keeping its reason in
 * onlineNotice, and to ask for the match to start once the host begins. onlineSeatLines and
 * seatsInMatch hand the lobby's view of the seats to the seats panel.
 */
#include <algorithm>
#include <cwctype>

#include "drawing/Drawer.h"
#include "helper/DebugLog.h"
#include "src/RumblorGlobalData.h"
#include "src/game/GameConstants.h"
#include "src/online/OnlineAddress.h"
#include "src/online/OnlineGame.h"
#include "src/options/OptionsFile.h"
#include "src/options/OptionsLayout.h"
#include "src/options/OptionsScreen.h"

using namespace optionsLayout;

namespace {
const wchar_t* const kSource = L"src/options/OptionsScreenOnline.cpp";
// Upper bound on the characters kept in the address field; further typed characters are dropped.
constexpr size_t kMaxAddressLength = 64;
// Seat owner value that marks a seat played by the computer, as onlineSeatLines tests; other owner
// values are machine numbers.
constexpr uint8_t kComputerOwner = 0xff;

// Half-open test: the right and bottom edges are outside, so two boxes that touch never both claim
// one point.
bool inside(const Box& box, const TwoFloats& point) {
    return point.x >= box.x && point.x < box.x + box.width && point.y >= box.y && point.y < box.y + box.height;
}

// The recent addresses sit in a row, each kRecentStep to the right of the one before; index 2
// starts at kFirstRecent.x + 2 * kRecentStep.
Box recentBox(int index) {
    Box box = kFirstRecent;
    box.x += kRecentStep * static_cast<float>(index);
    return box;
}

/// The character a key types into a field ("NumPad7" types 7, ";" a colon), or 0 for none.
wchar_t typedCharacter(const std::wstring& keyName) {
    // A one-character key types itself when it is a letter, digit, '.' or '-', and both ';' and
    // ':' type ':' so HOST:PORT can be typed; a seven-character "NumPad" name types its last
    // character only for a digit or '.'.
    if (keyName.size() == 1) {
        const wchar_t c = keyName[0];
        if (c == L';' || c == L':') return L':';
        if (std::iswalnum(static_cast<wint_t>(c)) || c == L'.' || c == L'-') return c;
        return 0;
    }
    if (keyName.size() == 7 && keyName.rfind(L"NumPad", 0) == 0) {
        const wchar_t c = keyName[6];
        if ((c >= L'0' && c <= L'9') || c == L'.') return c;
    }
    return 0;
}

// Upper-cases every character; used on the notice shown when no session is open.
std::wstring upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return text;
}
} // namespace

// Only a joiner is locked out of settings; the host and the offline game may change them.
bool OptionsScreen::settingsLocked() const {
    return globalData->online && !globalData->online->isHost();
}

// The lobby's player count wins once it has arrived; a joiner still waiting for it gets 0, so
// every seat is drawn faded, and offline the local choice applies.
int OptionsScreen::seatsInMatch() const {
    if (globalData->online && globalData->online->getLobby()) return globalData->online->getLobby()->players;
    return settingsLocked() ? 0 : globalData->numPlayers;
}

// Called each frame. The ended check must come first: after reset the session pointer is gone, and
// lobbyFrame must not run on a session already over.
void OptionsScreen::updateOnline() {
    const std::shared_ptr<OnlineGame> online = globalData->online;
    if (!online) return;
    if (online->hasEnded()) {
        // Refused, unreachable or the host gone: back to the local game with the reason shown.
        globalData->onlineNotice = online->endReason();
        DEBUG_LOG(kSource, __LINE__, L"OptionsScreen: Online session over: " << globalData->onlineNotice);
        globalData->online.reset();
        return;
    }
    online->lobbyFrame(*globalData);
    // Only sets the request; the screen's own loop acts on startRequested.
    if (online->isStarted()) startRequested = true;
}

// The live lobby text while a session exists, else the stored notice, which is empty until
// something sets it.
std::wstring OptionsScreen::onlineStatus() const {
    if (globalData->online) return globalData->online->lobbyText();
    return upper(globalData->onlineNotice);
}

bool OptionsScreen::typeOnline(const std::wstring& keyName, int modifier) {
    (void)modifier;
    // False hands the key back to the rest of the screen: nothing is being typed, or a session is
    // open and its fields are hidden.
    if (typing == Field::None || globalData->online) return false;
    // A key with several actions arrives once per action: it types once.
    if (keyName == typedKey) return true;
    typedKey = keyName;
    // Every edit below goes to whichever field has focus, through this reference.
    std::wstring& text = typing == Field::Address ? addressText : codeText;
    if (keyName == L"Escape") {
        typing = Field::None;
    } else if (keyName == L"Tab") {
        // Tab swaps focus between the two fields.
        typing = typing == Field::Address ? Field::Code : Field::Address;
    } else if (keyName == L"Backspace") {
        if (!text.empty()) text.pop_back();
    } else if (keyName == L"Return" || keyName == L"NumPadEnter") {
        // Return in the address field moves on to the code field while the code has fewer than six
        // characters; with a full code, or from the code field, it joins.
        if (typing == Field::Address && codeText.size() < 6) {
            typing = Field::Code;
        } else {
            joinOnline();
        }
    } else if (const wchar_t c = typedCharacter(keyName)) {
        if (typing == Field::Code) {
            // The code keeps at most six letters or digits, upper-cased, so typing "a" stores "A";
            // ':', '.' and '-' are refused here.
            if (text.size() < 6 && std::iswalnum(static_cast<wint_t>(c)))
                text.push_back(static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))));
        } else if (text.size() < kMaxAddressLength) {
            text.push_back(c);
        }
    }
    // Whatever else was pressed, the typing keeps it: no seat is taken and the program does not end.
    return true;
}

bool OptionsScreen::clickOnline(const TwoFloats& position) {
    // A click outside the panel drops field focus and is left for the rest of the screen.
    if (!inside(kOnlinePanel, position)) {
        typing = Field::None;
        return false;
    }
    if (globalData->online) {
        // leaveOnline resets the session, so the next line checks the pointer again before using
        // it.
        if (inside(kLeaveButton, position)) leaveOnline();
        if (globalData->online && globalData->online->isHost() && inside(kDelayBox, position)) {
            // AUTO, 0, 1, 2, 3 and round again.
            int& delay = globalData->onlineInputDelay;
            // Cycle: -1 (AUTO) becomes 0, then 1, 2, 3, and 3 goes back to -1. The new value is
            // saved straight away.
            delay = delay >= 3 ? -1 : delay + 1;
            saveOptions();
        }
        return true;
    }
    // Focus is cleared first, so a click on a button or on empty panel space leaves no field
    // focused.
    typing = Field::None;
    if (inside(kHostButton, position)) {
        hostOnline();
    } else if (inside(kJoinButton, position)) {
        joinOnline();
    } else if (inside(kAddressField, position)) {
        typing = Field::Address;
    } else if (inside(kCodeField, position)) {
        typing = Field::Code;
    } else {
        const auto& recent = globalData->recentAddresses.list();
        // Only as many entries as are both stored and shown (kRecentShown) can be hit; a click on
        // one copies that address into the address field.
        for (int i = 0; i < kRecentShown && i < static_cast<int>(recent.size()); ++i) {
            if (inside(recentBox(i), position)) addressText = recent[static_cast<size_t>(i)];
        }
    }
    return true;
}

void OptionsScreen::hostOnline() {
    // A port typed alone ("4000") or after an address is the one to open; else the usual one.
    uint16_t port = 29170;
    OnlineAddress typed;
    // parsePort is tried on the whole text first; only if that fails is the text read as an
    // address, whose port is used. "4000" opens 4000, "HOST:5000" opens 5000, and unreadable text
    // keeps the default.
    if (!OnlineAddress::parsePort(addressText, port) && OnlineAddress::parse(addressText, typed)) port = typed.port;
    std::wstring error;
    // On failure OnlineGame::host returns an empty pointer and fills error, which becomes the
    // notice shown in the panel.
    globalData->online = OnlineGame::host(port, L"", error);
    globalData->onlineNotice = error;
    DEBUG_LOG(kSource, __LINE__,
              L"OptionsScreen: " << (globalData->online ? L"Hosting on port " + std::to_wstring(port)
                                                        : L"Cannot host: " + error));
}

void OptionsScreen::joinOnline() {
    // Focus is dropped whether or not the join goes ahead.
    typing = Field::None;
    OnlineAddress address;
    // Without a readable HOST:PORT no session is tried, and the notice says how to type it.
    if (!OnlineAddress::parse(addressText, address)) {
        globalData->onlineNotice = L"Type the host's address as HOST:PORT";
        return;
    }
    std::wstring error;
    globalData->online = OnlineGame::join(address.host, address.port, codeText, error);
    globalData->onlineNotice = error;
    // The address is remembered and the options file written only after a session was made, so a
    // failed join leaves the recent list as it was.
    if (!globalData->online) return;
    globalData->recentAddresses.remember(address);
    saveOptions();
}

// Drops this screen's hold on the session and clears any notice, so the panel goes back to the
// address and code fields.
void OptionsScreen::leaveOnline() {
    DEBUG_LOG(kSource, __LINE__, L"OptionsScreen: Left the online session");
    globalData->online.reset();
    globalData->onlineNotice.clear();
}

// Returns false with no session, so seatLines falls back to the local seat table. Otherwise it
// fills the three lines itself: who plays the seat, how, and its damage.
bool OptionsScreen::onlineSeatLines(int seat, std::array<std::wstring, 3>& lines) const {
    const std::shared_ptr<OnlineGame>& online = globalData->online;
    if (!online) return false;
    // A joiner may be connected before the host's seat list has come through.
    if (!online->getLobby()) {
        lines = {L"ONLINE", L"WAITING FOR THE HOST'S SEATS", L""};
        return true;
    }
    const net::Lobby& lobby = *online->getLobby();
    const uint8_t owner = lobby.seatOwner[static_cast<size_t>(seat)];
    // Seats beyond the lobby's player count are out of the match whatever their owner says.
    if (seat >= lobby.players) {
        lines = {L"NOBODY", L"NOT IN THIS MATCH", L""};
    } else if (owner == kComputerOwner) {
        lines = {L"COMPUTER · NORMAL", L"PLAYS ON EVERY MACHINE", L""};
    } else if (owner == online->getMachine()) {
        lines = {L"YOU", L"ANY OF THIS MACHINE'S KEYS OR PADS", L""};
    } else {
        // Owner 0 is the host; any other machine number is shown as a numbered joiner.
        lines = {owner == 0 ? L"THE HOST" : L"JOINER " + std::to_wstring(owner), L"ON ITS OWN MACHINE", L""};
    }
    // Only the host shows the handicap, read from its own settings; a joiner's local value is not
    // the one the match uses.
    lines[2] = online->isHost() ? L"DAMAGE " + std::to_wstring(globalData->handicaps[static_cast<size_t>(seat)]) + L"%"
                                : L"THE HOST'S DAMAGE";
    return true;
}

void OptionsScreen::drawOnline(Drawer& drawer) {
    constexpr ThreeFloats kPanel{0.03f, 0.03f, 0.05f};
    constexpr ThreeFloats kHint{0.7f, 0.7f, 0.7f};
    constexpr ThreeFloats kCode{1.0f, 0.95f, 0.45f};
    const ThreeFloats& white = game::kWhite;
    // The panel background is drawn first so every label and button lands on top of it.
    drawer.fillRect({kOnlinePanel.x, kOnlinePanel.y}, {kOnlinePanel.width, kOnlinePanel.height}, kPanel, 0.6f);
    texts.draw(drawer, L"ONLINE", L"KilledByFont", {kOnlinePanel.x + 10.0f, kOnlinePanel.y + 31.0f}, 90.0f, 0, 0.95f,
               {0.95f, 0.95f, 0.95f});
    // Draws a faint filled box with a brighter two-pixel bottom edge and the label at the bottom.
    auto button = [&](const Box& box, const std::wstring& label, float alpha) {
        drawer.fillRect({box.x, box.y}, {box.width, box.height}, white, alpha);
        drawer.fillRect({box.x, box.y + box.height - 2.0f}, {box.width, 2.0f}, white, 0.4f);
        texts.draw(drawer, label, L"KilledByFont", {box.x, box.y + box.height - 10.0f}, box.width, 1, 0.9f, white);
    };
    const std::wstring status = onlineStatus();
    const std::shared_ptr<OnlineGame>& online = globalData->online;
    // With a session, the panel shows the port (host) or "JOINED", the code, the delay, the lobby
    // status and a Leave button, then returns before the fields and buttons are drawn.
    if (online) {
        if (online->isHost()) {
            texts.draw(drawer, L"PORT " + std::to_wstring(online->getPort()), L"KilledByFont",
                       {kOnlinePanel.x + 100.0f, kOnlinePanel.y + 31.0f}, 150.0f, 0, kSmallestText, kHint);
            texts.draw(drawer, L"CODE", L"KilledByFont", {kAddressField.x, kHostButton.y + 34.0f}, 70.0f, 0, 0.9f,
                       kHint);
            const std::string& code = online->getCode();
            // The code is widened one byte per character to be drawn.
            texts.draw(drawer, std::wstring(code.begin(), code.end()), L"KilledByFont",
                       {kAddressField.x + 70.0f, kHostButton.y + 38.0f}, 170.0f, 0, 1.4f, kCode);
        } else {
            texts.draw(drawer, L"JOINED", L"KilledByFont", {kOnlinePanel.x + 100.0f, kOnlinePanel.y + 31.0f}, 150.0f, 0,
                       kSmallestText, kHint);
            const std::string& code = online->getCode();
            texts.draw(drawer, L"CODE " + std::wstring(code.begin(), code.end()), L"KilledByFont",
                       {kAddressField.x, kHostButton.y + 34.0f}, 240.0f, 0, 0.9f, kCode);
        }
        drawDelay(drawer, *online);
        texts.draw(drawer, status, L"KilledByFont", {kAddressField.x, kAddressField.y + 46.0f}, kAddressField.width, 0,
                   kSmallestText, white);
        button(kLeaveButton, L"LEAVE", 0.1f);
        return;
    }
    button(kHostButton, L"HOST", 0.1f);
    button(kJoinButton, L"JOIN", 0.1f);
    // A focused field draws brighter and shows '_' after its text as a cursor.
    auto field = [&](const Box& box, const wchar_t* label, const std::wstring& text, bool focused) {
        drawer.fillRect({box.x, box.y}, {box.width, box.height}, white, focused ? 0.2f : 0.06f);
        drawer.fillRect({box.x, box.y + box.height - 1.0f}, {box.width, 1.0f}, white, focused ? 0.8f : 0.3f);
        texts.draw(drawer, label, L"KilledByFont", {box.x + 6.0f, box.y + 24.0f}, 70.0f, 0, kSmallestText, kHint);
        texts.draw(drawer, text + (focused ? L"_" : L""), L"KilledByFont", {box.x + 72.0f, box.y + 25.0f},
                   box.width - 78.0f, 0, 0.8f, white);
    };
    field(kAddressField, L"ADDRESS", addressText, typing == Field::Address);
    field(kCodeField, L"CODE", codeText, typing == Field::Code);
    // A non-empty notice takes the place of the recent-address list.
    if (!status.empty()) {
        texts.draw(drawer, status, L"KilledByFont", {kFirstRecent.x, kFirstRecent.y + 19.0f}, 242.0f, 0, kSmallestText,
                   kCode);
        return;
    }
    const auto& recent = globalData->recentAddresses.list();
    for (int i = 0; i < kRecentShown && i < static_cast<int>(recent.size()); ++i) {
        const Box box = recentBox(i);
        drawer.fillRect({box.x, box.y}, {box.width, box.height}, white, 0.06f);
        texts.draw(drawer, recent[static_cast<size_t>(i)], L"KilledByFont", {box.x + 4.0f, box.y + 19.0f},
                   box.width - 8.0f, 0, kSmallestText, kHint);
    }
}

// A joiner is only told that the host chooses; the host sees the delay in use and the ping.
void OptionsScreen::drawDelay(Drawer& drawer, const OnlineGame& online) {
    constexpr ThreeFloats kHint{0.7f, 0.7f, 0.7f};
    const Box& box = kDelayBox;
    if (!online.isHost()) {
        texts.draw(drawer, L"INPUT DELAY · THE HOST'S", L"KilledByFont", {box.x, box.y + 16.0f}, box.width, 0,
                   kSmallestText, kHint);
        return;
    }
    // The host's machine chooses for everyone: from the round trip to the furthest joiner, unless set here.
    drawer.fillRect({box.x, box.y}, {box.width, box.height}, game::kWhite, 0.06f);
    // A negative setting means automatic; the number shown is what the session's inputDelay
    // reports either way.
    const bool automatic = globalData->onlineInputDelay < 0;
    std::wstring line = (automatic ? L"DELAY AUTO " : L"DELAY ") + std::to_wstring(online.inputDelay(*globalData));
    // The ping is left off until a round trip greater than 0 ms has been measured.
    if (online.roundTrip() > 0) line += L" · PING " + std::to_wstring(online.roundTrip()) + L" MS";
    texts.draw(drawer, line, L"KilledByFont", {box.x + 4.0f, box.y + 16.0f}, box.width - 8.0f, 0, kSmallestText,
               game::kWhite);
}
