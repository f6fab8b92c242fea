/*
 * Runs the controls screen: key and mouse input move a selection over a grid of six control rows
 * by four player columns, plus a row of two buttons, and activate either runs a button or starts
 * waiting for a key for one action. While capturing is non-empty, the next usable key goes to
 * capture, which rebinds, sets the message and saves at once. Each step that touches bindings
 * (activate, capture, draw) builds its own short-lived BindingsTable over the same KeyManager.
 * draw records the area height that top() and cellAt use for mouse hits, and changed stays set
 * until takeChanged reads it.
 */
#include "src/controls/ControlsPanel.h"

#include <algorithm>
#include <optional>

#include "drawing/Drawer.h"
#include "helper/DebugLog.h"
#include "helper/KeyManager.h"
#include "src/controls/BindingsTable.h"
#include "src/game/GameConstants.h"

namespace {
const wchar_t* const kSource = L"src/controls/ControlsPanel.cpp";
const wchar_t* const kFont = L"KilledByFont";

// The table, in drawing units: a label column, then one column per player; rows of controls, then a row of
// buttons. Text scales keep every line at least 10 pixels tall on an 800 × 600 window (a 0.625 scale).
constexpr float kLeft = 80.0f;
constexpr float kWidth = 1120.0f;
constexpr float kHeight = 650.0f;
constexpr float kLabelX = 104.0f;
constexpr float kFirstColumnX = 300.0f;
constexpr float kColumnStep = 225.0f;
constexpr float kCellWidth = 215.0f;
constexpr float kFirstRowY = 118.0f;
constexpr float kRowStep = 64.0f;
constexpr float kCellHeight = 58.0f;
// 118 + 6 × 64 + 44 = 546 units below the panel's top; the 48-unit buttons end at 594, inside the
// 650-unit panel.
constexpr float kButtonRowY = kFirstRowY + 6 * kRowStep + 44.0f;
constexpr float kButtonHeight = 48.0f;

constexpr ThreeFloats kPanelColour{0.08f, 0.08f, 0.1f};
constexpr ThreeFloats kCellColour{0.2f, 0.2f, 0.24f};
constexpr ThreeFloats kPadColour{0.7f, 0.8f, 0.9f};
constexpr ThreeFloats kHelpColour{0.75f, 0.75f, 0.75f};
constexpr ThreeFloats kCaptureColour{1.0f, 0.85f, 0.3f};
constexpr ThreeFloats kGood{0.6f, 1.0f, 0.6f};
constexpr ThreeFloats kRefused{1.0f, 0.55f, 0.45f};
/// The smallest text scale of the 32-unit font: capitals stay 10 pixels tall in an 800 × 600 window.
constexpr float kSmallestText = 0.75f;

// Labels each key and joins them with " / ", so {"w", "CursorUp"} reads "W / UP"; an action with
// no keys of that kind shows a dash instead of blank space.
std::wstring joined(const std::vector<std::wstring>& keyNames) {
    std::wstring text;
    for (const std::wstring& name : keyNames) text += (text.empty() ? L"" : L" / ") + BindingsTable::keyLabel(name);
    return text.empty() ? L"—" : text;
}

/// A centred hat or a modifier key on its own says nothing about which key is meant.
bool isUsableKey(const std::wstring& keyName) {
    if (keyName.empty()) return false;
    // Only pad names starting "Joy" that contain "Hat" are checked; the digits after "Hat" are
    // skipped, and the name is usable only if something follows them, so a name ending right after
    // the hat's number is ignored.
    const size_t hat = keyName.find(L"Hat");
    if (keyName.rfind(L"Joy", 0) == 0 && hat != std::wstring::npos) {
        size_t at = hat + 3;
        while (at < keyName.size() && keyName[at] >= L'0' && keyName[at] <= L'9') ++at;
        return at < keyName.size();
    }
    return true;
}
} // namespace

void ControlsPanel::open() {
    isShown = true;
    capturing.clear();
    message.clear();
    row = 0;
    column = 0;
    DEBUG_LOG(kSource, __LINE__, L"ControlsPanel: Opened.");
}

void ControlsPanel::close() {
    if (!isShown) return;
    isShown = false;
    DEBUG_LOG(kSource, __LINE__, L"ControlsPanel: Closed.");
}

bool ControlsPanel::takeChanged() {
    const bool was = changed;
    changed = false;
    return was;
}

float ControlsPanel::top() const {
    // Centres the panel vertically but never closer than 8 units to the top: an area 720 high
    // gives (720 − 650) / 2 = 35, and one 600 high gives a negative value, so 8.
    return std::max(8.0f, (areaHeight - kHeight) * 0.5f);
}

void ControlsPanel::keyPressed(const std::wstring& keyName) {
    if (!isShown) return;
    // While waiting for a key, arrows and Return never move the selection, so they can be bound
    // too; an unusable key is ignored and the panel keeps waiting, and Escape cancels instead of
    // closing.
    if (!capturing.empty()) {
        if (keyName == L"Escape") {
            capturing.clear();
            message.clear();
        } else if (isUsableKey(keyName)) {
            capture(keyName);
        }
        return;
    }
    if (keyName == L"Escape") {
        close();
    } else if (keyName == L"CursorUp") {
        row = std::max(0, row - 1);
    } else if (keyName == L"CursorDown") {
        row = std::min(kButtonRow, row + 1);
    } else if (keyName == L"CursorLeft") {
        // On the button row a step moves two columns, so it jumps between DEFAULTS (0-1) and BACK
        // (2-3); from column 1, left gives max(0, −1) = 0.
        column = std::max(0, column - (row == kButtonRow ? 2 : 1));
    } else if (keyName == L"CursorRight") {
        column = std::min(BindingsTable::kPlayers - 1, column + (row == kButtonRow ? 2 : 1));
    } else if (keyName == L"Return" || keyName == L"Space" || keyName == L"NumPadEnter") {
        activate(row, column);
    }
}

void ControlsPanel::activate(int atRow, int atColumn) {
    row = atRow;
    column = atColumn;
    // Columns 2 and 3 of the button row are BACK; columns 0 and 1 are DEFAULTS.
    if (atRow == kButtonRow) {
        if (atColumn >= 2) {
            close();
            return;
        }
        // Without a key manager DEFAULTS does nothing and leaves no message.
        if (!keys) return;
        BindingsTable table(*keys);
        table.restoreDefaults();
        const bool saved = table.save();
        // Set even when saving failed, because the bindings in memory did change and the host must
        // still pick them up.
        changed = true;
        message = saved ? L"DEFAULT CONTROLS RESTORED" : L"DEFAULT CONTROLS RESTORED, BUT THEY COULD NOT BE SAVED";
        messageColour = saved ? kGood : kRefused;
        DEBUG_LOG(kSource, __LINE__, L"ControlsPanel: Default bindings restored" << (saved ? L"." : L"; not saved."));
        return;
    }
    // The column is the player and the row the control, so row 4, column 2 waits for "P3Primary".
    capturing = BindingsTable::actionName(atColumn, atRow);
    message = L"PRESS A KEY OR PAD BUTTON FOR " + BindingsTable::actionLabel(capturing) + L" · ESC CANCELS";
    messageColour = kCaptureColour;
}

void ControlsPanel::capture(const std::wstring& keyName) {
    // Capturing is cleared before anything can return, so the panel never stays waiting after a
    // key has been taken.
    const std::wstring action = capturing;
    capturing.clear();
    if (!keys) return;
    BindingsTable table(*keys);
    const BindingsTable::Change change = table.rebind(action, keyName);
    const std::wstring what = BindingsTable::actionLabel(action);
    const std::wstring key = BindingsTable::keyLabel(keyName);
    switch (change.outcome) {
    // Unchanged and Refused return before changed is set and before saving, so nothing is written
    // for them.
    case BindingsTable::Outcome::Unchanged:
        message = what + L" STAYS " + key;
        messageColour = kHelpColour;
        return;
    case BindingsTable::Outcome::Refused:
        message = key + L" BELONGS TO " + BindingsTable::actionLabel(change.otherAction) + L" · NOT CHANGED";
        messageColour = kRefused;
        DEBUG_LOG(kSource, __LINE__,
                  L"ControlsPanel: " << keyName << L" refused for " << action << L" (" << change.otherAction << L")");
        return;
    case BindingsTable::Outcome::Bound: message = what + L": " + key; break;
    case BindingsTable::Outcome::Swapped:
        message = L"SWAPPED: " + what + L" IS " + key + L", " + BindingsTable::actionLabel(change.otherAction) +
                  L" IS " + BindingsTable::keyLabel(change.previousKey);
        break;
    }
    // Only Bound and Swapped reach here; the file is written after every successful change.
    changed = true;
    const bool saved = table.save();
    if (!saved) message += L" · COULD NOT BE SAVED";
    messageColour = saved ? kGood : kRefused;
    DEBUG_LOG(kSource, __LINE__,
              L"ControlsPanel: " << action << L" bound to " << keyName
                                 << (change.outcome == BindingsTable::Outcome::Swapped
                                         ? L" (swapped with " + change.otherAction + L")"
                                         : std::wstring())
                                 << (saved ? L"; " + keys->getPath().getPath() + L" written" : L"; not saved"));
}

bool ControlsPanel::cellAt(TwoFloats position, int& atRow, int& atColumn) const {
    const float y0 = top();
    // Offsets are taken from the first player column, so the label column never hits.
    const float x = position.x - kFirstColumnX;
    if (x < 0.0f) return false;
    const int col = static_cast<int>(x / kColumnStep);
    // The column is x / 225; a remainder over 215 falls in the gap between cells, e.g. x′ = 670
    // gives column 2 with remainder 220, a miss.
    if (col >= BindingsTable::kPlayers || x - static_cast<float>(col) * kColumnStep > kCellWidth) return false;
    const float buttonY = y0 + kButtonRowY;
    // The button row is tested first; columns 0-1 map to 0 and 2-3 to 2, matching what activate
    // expects for DEFAULTS and BACK.
    if (position.y >= buttonY && position.y < buttonY + kButtonHeight) {
        atRow = kButtonRow;
        atColumn = col < 2 ? 0 : 2;
        return true;
    }
    // Rows use the height stored by the last draw through top(), so hits only line up once the
    // panel has been drawn at the current size.
    const float y = position.y - (y0 + kFirstRowY);
    if (y < 0.0f) return false;
    const int r = static_cast<int>(y / kRowStep);
    // Same as columns: the row is y / 64, and a remainder over 58 is the gap between rows.
    if (r >= BindingsTable::kControls || y - static_cast<float>(r) * kRowStep > kCellHeight) return false;
    atRow = r;
    atColumn = col;
    return true;
}

void ControlsPanel::mouseMoved(TwoFloats position) {
    // cellAt writes its outputs only on a hit, so both are reset to −1 explicitly on a miss.
    if (!cellAt(position, hoveredRow, hoveredColumn)) hoveredRow = hoveredColumn = -1;
}

void ControlsPanel::mousePressed(TwoFloats position) {
    if (!isShown) return;
    int atRow = 0;
    int atColumn = 0;
    // A click outside any cell cancels a pending capture but leaves its prompt as the message.
    if (!cellAt(position, atRow, atColumn)) {
        capturing.clear();
        return;
    }
    activate(atRow, atColumn);
}

void ControlsPanel::draw(Drawer& drawer, TwoFloats area) {
    if (!isShown) return;
    // Kept for top(), which the mouse handlers use between draws.
    areaHeight = area.y;
    const float y0 = top();
    drawer.fillRect({0.0f, 0.0f}, {area.x, area.y}, game::kBlack, 0.6f);
    drawer.fillRect({kLeft, y0}, {kWidth, kHeight}, kPanelColour, 0.97f);
    texts.draw(drawer, L"CONTROLS", kFont, {kLeft, y0 + 50.0f}, kWidth, 1, 1.3f, game::kWhite, 1.0f, 2.0f);

    for (int player = 0; player < BindingsTable::kPlayers; ++player) {
        const float x = kFirstColumnX + kColumnStep * static_cast<float>(player);
        texts.draw(drawer, L"PLAYER " + std::to_wstring(player + 1), kFont, {x, y0 + 100.0f}, kCellWidth, 1, 0.85f,
                   game::kPlayerColours[player]);
    }
    BindingsTable* table = nullptr;
    std::optional<BindingsTable> live;
    // The optional keeps the table alive for the whole draw; without a key manager the cells are
    // drawn empty.
    if (keys) table = &live.emplace(*keys);
    for (int control = 0; control < BindingsTable::kControls; ++control) {
        const float rowY = y0 + kFirstRowY + kRowStep * static_cast<float>(control);
        texts.draw(drawer, BindingsTable::kControlLabels[static_cast<size_t>(control)], kFont, {kLabelX, rowY + 38.0f},
                   kFirstColumnX - kLabelX, 0, 0.85f, game::kWhite);
        for (int player = 0; player < BindingsTable::kPlayers; ++player) {
            const float x = kFirstColumnX + kColumnStep * static_cast<float>(player);
            const std::wstring action = BindingsTable::actionName(player, control);
            // On the button row (6) no control matches, so no cell gets the frame.
            const bool selected = control == row && player == column;
            const bool waiting = action == capturing;
            const bool hovered = control == hoveredRow && player == hoveredColumn;
            drawer.fillRect({x, rowY}, {kCellWidth, kCellHeight}, waiting ? kCaptureColour : kCellColour,
                            waiting ? 0.35f : (hovered ? 0.9f : 0.6f));
            if (selected) {
                // A frame shows where the arrow keys are.
                const ThreeFloats& c = game::kPlayerColours[player];
                drawer.fillRect({x, rowY}, {kCellWidth, 3.0f}, c, 1.0f);
                drawer.fillRect({x, rowY + kCellHeight - 3.0f}, {kCellWidth, 3.0f}, c, 1.0f);
                drawer.fillRect({x, rowY}, {3.0f, kCellHeight}, c, 1.0f);
                drawer.fillRect({x + kCellWidth - 3.0f, rowY}, {3.0f, kCellHeight}, c, 1.0f);
            }
            if (waiting) {
                texts.draw(drawer, L"PRESS A KEY", kFont, {x, rowY + 37.0f}, kCellWidth, 1, 0.8f, kCaptureColour);
                continue;
            }
            if (!table) continue;
            texts.draw(drawer, joined(table->keysOf(action, false)), kFont, {x, rowY + 26.0f}, kCellWidth, 1, 0.85f,
                       game::kWhite);
            texts.draw(drawer, L"PAD " + joined(table->keysOf(action, true)), kFont, {x, rowY + 52.0f}, kCellWidth, 1,
                       kSmallestText, kPadColour);
        }
    }

    const float buttonY = y0 + kButtonRowY;
    const wchar_t* const buttons[2] = {L"DEFAULTS", L"BACK"};
    for (int b = 0; b < 2; ++b) {
        // Buttons start at columns 0 and 2 (x 300 and 750) and are 225 + 215 = 440 wide, covering
        // two cells each.
        const float x = kFirstColumnX + kColumnStep * static_cast<float>(2 * b);
        const float width = kColumnStep + kCellWidth;
        // column / 2 turns columns 0-1 into DEFAULTS and 2-3 into BACK, as in activate.
        const bool selected = row == kButtonRow && column / 2 == b;
        const bool hovered = hoveredRow == kButtonRow && hoveredColumn / 2 == b;
        drawer.fillRect({x, buttonY}, {width, kButtonHeight}, selected ? game::kWhite : kCellColour,
                        selected ? 0.3f : (hovered ? 0.9f : 0.6f));
        texts.draw(drawer, buttons[b], kFont, {x, buttonY + 34.0f}, width, 1, 0.85f, game::kWhite);
    }
    // The message line sits just above the buttons.
    texts.draw(drawer, message, kFont, {kLeft, y0 + kButtonRowY - 10.0f}, kWidth, 1, 0.75f, messageColour);
    texts.draw(drawer, L"CLICK OR RETURN: CHANGE · ARROW KEYS: CHOOSE · ESC: BACK", kFont,
               {kLeft, y0 + kHeight - 14.0f}, kWidth, 1, kSmallestText, kHelpColour);
}
