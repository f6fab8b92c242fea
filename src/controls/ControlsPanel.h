#pragma once

#include <string>

#include "helper/Types.h"
#include "src/game/TextCache.h"

class Drawer;
class KeyManager;

/// The controls screen, shown over the options screen or a paused match: every control of every player with
/// its key and pad input, as "keyconfig.txt" holds them. A control is picked with the mouse or with the arrow
/// keys and Return; the next key or pad button pressed becomes its key. "DEFAULTS" restores the game's
/// bindings. Every change is written to "keyconfig.txt" at once.
class ControlsPanel {
public:
    /// The panel changes these bindings (not owned; null shows an empty table).
    explicit ControlsPanel(KeyManager* keys) : keys(keys) {}

    void open();
    void close();
    bool isOpen() const { return isShown; }
    /// Whether a binding changed since the last call: the host learns the new keyboard layouts.
    bool takeChanged();

    /// A key or pad button, by name ("c", "Joy0Button3"), while the panel is open.
    void keyPressed(const std::wstring& keyName);
    void mouseMoved(TwoFloats position);
    void mousePressed(TwoFloats position);
    /// The panel over everything else; `area` is the drawing area's size.
    void draw(Drawer& drawer, TwoFloats area);

    /// The control waiting for its new key (a "P<n>..." action), or empty.
    const std::wstring& getCapturing() const { return capturing; }
    /// The last line the panel told the player ("PLAYER 3 FIRE: B").
    const std::wstring& getMessage() const { return message; }

private:
    /// Rows 0..5 are the controls, row 6 the buttons (columns 0-1 "DEFAULTS", 2-3 "BACK").
    static constexpr int kButtonRow = 6;
    void activate(int row, int column);
    void capture(const std::wstring& keyName);
    /// The cell under a point (row, column), or false.
    bool cellAt(TwoFloats position, int& row, int& column) const;
    float top() const;

    KeyManager* keys;
    bool isShown = false;
    bool changed = false;
    int row = 0;
    int column = 0;
    int hoveredRow = -1;
    int hoveredColumn = -1;
    std::wstring capturing;
    std::wstring message;
    ThreeFloats messageColour{1.0f, 1.0f, 1.0f};
    float areaHeight = 720.0f;
    TextBook texts;
};
