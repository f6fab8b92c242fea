#pragma once

#include <array>
#include <memory>
#include <string>

#include "src/ArenaFrame.h"
#include "src/controls/ControlsPanel.h"
#include "src/game/TextCache.h"
#include "src/effects/Snowfall.h"
#include "src/sfx/SoundEffects.h"
#include "helper/GameState.h"
#include "widgets/Callbacks.h"
#include "widgets/WidgetContainer.h"

class Button;
class HorizontalSlider;
class RadioButtons;
class OnlineGame;
class RumblorGlobalData;
class Sounder;

/// The screen before a match: sliders and radio groups that write the game data's
/// settings at once, a start button, and the arena's animated frame behind them.
/// "Escape" quits the program; the start button asks for "GamePlayState".
class OptionsScreen : public GameState, public ChangeCallback, public TriggerCallback {
public:
    OptionsScreen(Application* application, std::shared_ptr<Sounder> sounder);
    ~OptionsScreen() override;

    void update() override;
    void draw(Drawer& drawer, float interpolation) override;
    void keyPressed(const std::wstring& action, const std::wstring& keyName, int modifier) override;
    void keyReleased(const std::wstring& action, const std::wstring& keyName, int modifier) override;
    void mouseButtonPressed(int button, const TwoFloats& position) override;
    void mouseButtonReleased(int button, const TwoFloats& position) override;
    void mouseMoved(const TwoFloats& position) override;
    std::wstring getName() override { return L"OptionsScreen"; }

    void onChange(Widget* sender, float value, const std::wstring& text) override;
    /// A slider was let go: the arena flashes and shakes with the new strengths.
    void onChangeFinished(Widget* sender) override;
    void onTrigger(Widget* sender, int value, const std::wstring& text) override;

    // For tests and tools: the widgets and the animated frame.
    bool isDecember() const { return snowflakes.isEnabled(); }
    const Snowfall& getSnowfall() const { return snowflakes; }
    const ArenaFrame& getArena() const { return arena; }
    HorizontalSlider* getSnowflakeSlider() const { return snowflakeSlider.get(); }
    RadioButtons* getGeneratorButtons() const { return generatorButtons.get(); }
    RadioButtons* getMaxPickupsButtons() const { return maxPickupsButtons.get(); }
    RadioButtons* getPlayersButtons() const { return playersButtons.get(); }
    RadioButtons* getMusicButtons() const { return musicButtons.get(); }
    RadioButtons* getEffectsButtons() const { return effectsButtons.get(); }
    const ControlsPanel& getControls() const { return controls; }
    /// What a seat's button says: who plays it, how, and the damage it takes.
    std::array<std::wstring, 3> seatLines(int seat) const;
    const sfx::SoundEffects& getSoundEffects() const { return soundEffects; }

    /// The text typed into the online panel's address and code fields.
    const std::wstring& getAddressText() const { return addressText; }
    const std::wstring& getCodeText() const { return codeText; }
    /// What the online panel's status line says (the lobby, or why the last session ended).
    std::wstring onlineStatus() const;

    /// The seat button under a point, or -1; `damage` tells whether the point is on its damage strip.
    static int seatButtonAt(const TwoFloats& position, bool* damage = nullptr);
    /// The session length box under a point (index into the lengths), or -1.
    static int sessionBoxAt(const TwoFloats& position);

private:
    void buildWidgets();
    void drawSeats(Drawer& drawer);
    void drawSessionAndControls(Drawer& drawer);
    /// A person pressed one of a player's keys or pad buttons here: the seat it reaches is theirs.
    void dropIn(const std::wstring& action, const std::wstring& keyName);
    /// The bindings changed on the controls screen: who owns a keyboard layout may have changed too.
    void learnBindings();
    /// A fresh session of the chosen length starts with the next match.
    void startSession();
    void takeOscDestination();
    void stopMusic();
    /// Keeps the options for the next run.
    void saveOptions();
    /// The widget under the mouse (a radio group's buttons each count), or -1.
    int widgetUnder(const TwoFloats& position) const;
    enum class Field { None, Address, Code };
    /// Online: the lobby's network, and the switch to the match once the host has started it.
    void updateOnline();
    /// A click on the online panel; false when the point is elsewhere.
    bool clickOnline(const TwoFloats& position);
    /// A key while a field of the online panel takes the typing; false when no field does.
    bool typeOnline(const std::wstring& keyName, int modifier);
    void hostOnline();
    void joinOnline();
    void leaveOnline();
    void drawOnline(Drawer& drawer);
    /// The online panel's input delay line: the host's choice, which a click changes.
    void drawDelay(Drawer& drawer, const OnlineGame& online);
    /// The seat's lines while a lobby plans the seats; false when there is no lobby.
    bool onlineSeatLines(int seat, std::array<std::wstring, 3>& lines) const;
    /// Players in the lobby's plan, else the chosen number.
    int seatsInMatch() const;
    /// A joiner plays with the host's settings: its own stay as they are and cannot be changed meanwhile.
    bool settingsLocked() const;

    std::shared_ptr<Sounder> sounder;
    std::shared_ptr<RumblorGlobalData> globalData;
    WidgetContainer widgets;
    ArenaFrame arena;
    Snowfall snowflakes;
    std::shared_ptr<HorizontalSlider> shakeSlider;
    std::shared_ptr<HorizontalSlider> backgroundSlider;
    std::shared_ptr<HorizontalSlider> borderSlider;
    std::shared_ptr<HorizontalSlider> snowflakeSlider; ///< December only
    std::shared_ptr<RadioButtons> generatorButtons;
    std::shared_ptr<RadioButtons> maxPickupsButtons;
    std::shared_ptr<RadioButtons> playersButtons;
    std::shared_ptr<RadioButtons> musicButtons;
    std::shared_ptr<RadioButtons> effectsButtons;
    std::shared_ptr<Button> startButton;
    ControlsPanel controls;
    bool controlsHovered = false;
    bool hoveredDamage = false;
    int hoveredSession = -1;
    /// The key the controls panel has taken, until released (its other actions and repeats are the same press).
    std::wstring lastPanelKey;
    TextBook texts;
    bool startRequested = false;
    /// A slider moved and its drag has not ended yet: the options are kept when it does.
    bool optionsChanged = false;
    int hoveredSeat = -1;
    sfx::SoundEffects soundEffects;
    int hovered = -1; ///< the widget (and radio button) under the mouse, for the hover sound
    Field typing = Field::None;
    std::wstring addressText;
    std::wstring codeText;
    /// The key last typed into a field, until released: a key with several actions arrives once per action.
    std::wstring typedKey;
};
