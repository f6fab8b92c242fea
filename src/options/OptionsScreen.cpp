/*
 * The screen before a match: it builds sliders, radio groups and a start button from the game
 * data, and each change writes straight back into that data. The options file is saved at once for
 * radio choices, session lengths, seats and damage, and for sliders when a drag ends or the screen
 * is destroyed with a change pending. Clicks go first to an open controls panel, then to the
 * controls button, the online panel, the joiner's lock, the session boxes, the seat buttons and
 * last the widgets. update advances the arena, snow, online lobby and sounds, and changes to
 * "GamePlayState" once startRequested is set.
 */
#include "src/options/OptionsScreen.h"

#include <algorithm>

#include "src/RumblorGlobalData.h"
#include "drawing/Drawer.h"
#include "helper/AppSettings.h"
#include "helper/Application.h"
#include "helper/DebugLog.h"
#include "src/online/OnlineGame.h"
#include "src/options/OptionsFile.h"
#include "src/options/OptionsLayout.h"
#include "src/options/OscDestination.h"
#include "src/game/GameConstants.h"
#include "sound/Sounder.h"
#include "widgets/Button.h"
#include "widgets/HorizontalSlider.h"
#include "widgets/MouseCursor.h"
#include "widgets/RadioButtons.h"

using namespace optionsLayout;

namespace {
// Sets a widget's position and size from a layout box and hands the same pointer back, so it can
// be made and placed in one expression.
template <typename T>
std::shared_ptr<T> placed(std::shared_ptr<T> widget, const Box& box) {
    widget->setPosition(box.x, box.y);
    widget->setSize(box.width, box.height);
    return widget;
}

// Half-open: the left and top edges are inside, the right and bottom are not. For kControlsButton,
// x = 810 is inside and x = 1020 is not.
bool inside(const Box& box, const TwoFloats& point) {
    return point.x >= box.x && point.x < box.x + box.width && point.y >= box.y && point.y < box.y + box.height;
}

// An unknown name gives kDefaultGeneratorIndex, so "GradedGenerator" gives 2 and any name not in
// kGenerators gives 1.
int generatorIndex(const std::wstring& name) {
    auto found = std::find(kGenerators.begin(), kGenerators.end(), name);
    return found == kGenerators.end() ? kDefaultGeneratorIndex : static_cast<int>(found - kGenerators.begin());
}
} // namespace

// Order matters: controls is built from keys only once globalData is known to exist. The online
// session is also given back before buildWidgets reads the settings, so the widgets show this
// machine's own values.
OptionsScreen::OptionsScreen(Application* application, std::shared_ptr<Sounder> mixer)
    : GameState(application), sounder(std::move(mixer)), globalData(RumblorGlobalData::from(getGlobalData())),
      controls(nullptr) {
    if (!globalData) {
        // The game's set-up always makes the game data; without it the screen still works, for nothing.
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 48, L"OptionsScreen: No game data; settings will not be kept.");
        globalData = std::make_shared<RumblorGlobalData>();
    }
    controls = ControlsPanel(globalData->keys);
    // Back from an online match: the session is over here, and this machine's own settings come back.
    if (globalData->online && (globalData->online->isStarted() || globalData->online->hasEnded())) {
        // The end reason is read before reset drops the online object.
        if (globalData->online->hasEnded()) globalData->onlineNotice = globalData->online->endReason();
        globalData->online->giveBackSettings(*globalData);
        globalData->online.reset();
    }
    // initialise must come before buildWidgets, which adds the snowflake slider only when the snow
    // is enabled.
    snowflakes.initialise();
    if (snowflakes.isEnabled()) snowflakes.setDensity(globalData->snowflakeDensity);
    buildWidgets();
    takeOscDestination();
    soundEffects.setMixer(sounder);
    soundEffects.setEnabled(globalData->effectsOn);
    soundEffects.setWidth(getDrawingSize().x);
}

// A slider drag that never reported its end still has its options kept here.
OptionsScreen::~OptionsScreen() {
    if (optionsChanged) saveOptions();
}

// The radio groups map stored values to button indices. For max pickups, 1..4 gives 0..3; for
// players, 2..4 gives 0..2; for music and effects, off gives 0 and on gives 1. The clamp keeps an
// out-of-range value showing a button, so a max pickups of 9 (index 8) shows the last one.
void OptionsScreen::buildWidgets() {
    const RumblorGlobalData& data = *globalData;
    auto slider = [this](const Box& box, float value) {
        auto widget = placed(std::make_shared<HorizontalSlider>(kSliderKnob), box);
        widget->setValue(value);
        widget->addListener(this);
        widgets.add(widget);
        return widget;
    };
    auto radio = [this](const Box& box, int count, int selected) {
        auto widget = placed(std::make_shared<RadioButtons>(kRadioUp, kRadioDown, count), box);
        widget->setSelected(std::clamp(selected, 0, count - 1));
        widget->addListener(this);
        widgets.add(widget);
        return widget;
    };

    shakeSlider = slider(kShakeSlider, data.screenShake);
    backgroundSlider = slider(kBackgroundSlider, data.backgroundFlash);
    borderSlider = slider(kBorderSlider, data.borderFlash);
    if (snowflakes.isEnabled()) snowflakeSlider = slider(kSnowflakeSlider, data.snowflakeDensity);
    generatorButtons = radio(kGeneratorButtons, 4, generatorIndex(data.pickupGeneratorName));
    maxPickupsButtons = radio(kMaxPickupsButtons, 4, data.maxPickups - 1);
    playersButtons = radio(kPlayersButtons, 3, data.numPlayers - 2);
    musicButtons = radio(kMusicButtons, 2, data.musicOn ? 1 : 0);
    effectsButtons = radio(kEffectsButtons, 2, data.effectsOn ? 1 : 0);

    // The start button's y is counted up from the bottom of the drawing area: areaHeight − 145
    // leaves its 81-unit height plus a 64-unit margin below the top of the button.
    const float areaHeight = getDrawingSize().y;
    startButton = std::make_shared<Button>(kStartImage, kStartImage);
    startButton->setPosition(kStartButton.x, areaHeight - kStartButton.y);
    startButton->setSize(kStartButton.width, kStartButton.height);
    startButton->addListener(this);
    widgets.add(startButton);
}

// When "oscOutput" is absent, "-1" is parsed in its place. Whenever parsing fails, the OSC output
// is left as it was and nothing is logged.
void OptionsScreen::takeOscDestination() {
    const AppSettings& settings = getApplication()->getAppSettings();
    const std::wstring value = settings.hasValue(L"oscOutput") ? settings.getValue(L"oscOutput") : L"-1";
    OscDestination destination;
    if (!OscDestination::parse(value, destination)) return;
    DEBUG_LOG(L"src/options/OptionsScreen.cpp", 97,
              L"OptionsScreen: Sending OSC to " << destination.host << L":" << destination.port);
    globalData->oscOutput.setHost(destination.host);
    globalData->oscOutput.setPort(destination.port);
    globalData->setOscEnabled(true);
}

// While pendingReplay is set, the request is raised again every frame until the state changes. The
// early return after changeState keeps this object from being touched afterwards.
void OptionsScreen::update() {
    arena.updateColours();
    arena.updateShake();
    if (snowflakes.isEnabled()) snowflakes.update();
    // "--replay": the recorded match starts at once.
    if (globalData->pendingReplay) startRequested = true;
    updateOnline();
    soundEffects.flush();
    if (startRequested) {
        // Cleared first: without a play state the request is refused and must not repeat every frame.
        startRequested = false;
        changeState(L"GamePlayState");
        return; // this screen may be gone now
    }
}

// Everything between shakeOn and shakeOff moves with the screen shake: panels, seats, session box,
// online panel and widgets.
void OptionsScreen::draw(Drawer& drawer, float interpolation) {
    (void)interpolation;
    arena.drawBackground(drawer);
    const float shake = arena.shakeOn(drawer, globalData->screenShake);
    arena.drawFrame(drawer);
    for (size_t i = 0; i < kPanels.size(); ++i) {
        drawer.drawImage(kPanels[i].image, kPanels[i].position, {1, 1}, {1, 1, 1}, 1.0f);
        // The December panel is drawn right after index 1, the sliders' back, so later panels
        // cover it as usual.
        if (i == 1 && snowflakes.isEnabled()) {
            drawer.drawImage(kSnowflakePanel.image, kSnowflakePanel.position, {1, 1}, {1, 1, 1}, 1.0f);
        }
    }
    drawSeats(drawer);
    drawSessionAndControls(drawer);
    drawOnline(drawer);
    widgets.draw(drawer);
    arena.shakeOff(drawer, shake);
    // The snow and the pointer stay still: the pointer must be where the mouse is.
    if (snowflakes.isEnabled()) snowflakes.draw(drawer);
    controls.draw(drawer, getDrawingSize());
    MouseCursor::instance().draw(drawer);
}

// Keys go to an open controls panel first, then F1, then the online fields, then Escape and
// Return, and last to a player's drop-in.
void OptionsScreen::keyPressed(const std::wstring& action, const std::wstring& keyName, int modifier) {
    // A key with several actions ("w": "P3Up" and "P3Forward") arrives once per action: the panel takes it once.
    if (controls.isOpen()) {
        if (keyName != lastPanelKey) controls.keyPressed(keyName);
        lastPanelKey = keyName;
        learnBindings();
        return;
    }
    if (keyName == L"F1") {
        controls.open();
        lastPanelKey = keyName;
        return;
    }
    // The online fields take keys before Escape and Return are looked at.
    if (typeOnline(keyName, modifier)) return;
    if (action == L"Escape") {
        quit();
        return;
    }
    // The keyboard alone can start a match too.
    if (keyName == L"Return" && action.empty()) {
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", __LINE__, L"OptionsScreen: Start requested.");
        startSession();
        return;
    }
    dropIn(action, keyName);
}

// Releasing the key lets its next press reach the panel or the field again.
void OptionsScreen::keyReleased(const std::wstring&, const std::wstring& keyName, int) {
    if (keyName == lastPanelKey) lastPanelKey.clear();
    if (keyName == typedKey) typedKey.clear();
}

// The boxes sit at x = 820 + 39·i and are 34 wide, with 5-unit gaps. So x = 860 falls in box 1
// (859 to 893), and x = 856 is in a gap and gives -1.
int OptionsScreen::sessionBoxAt(const TwoFloats& position) {
    for (size_t i = 0; i < kSessionLengths.size(); ++i) {
        Box box = kFirstSessionBox;
        box.x += kSessionBoxStep * static_cast<float>(i);
        if (inside(box, position)) return static_cast<int>(i);
    }
    return -1;
}

// The chosen box is found by comparing values with sessionLength, so a length not in
// kSessionLengths highlights no box.
void OptionsScreen::drawSessionAndControls(Drawer& drawer) {
    constexpr ThreeFloats kPanel{0.03f, 0.03f, 0.05f};
    constexpr ThreeFloats kChosen{1.0f, 0.95f, 0.45f};
    drawer.fillRect({kSessionPanel.x, kSessionPanel.y}, {kSessionPanel.width, kSessionPanel.height}, kPanel, 0.6f);
    texts.draw(drawer, L"FIRST TO", L"KilledByFont", {kSessionPanel.x + 10.0f, kSessionPanel.y + 31.0f}, 110.0f, 0,
               0.95f, {0.95f, 0.95f, 0.95f});
    texts.draw(drawer, L"ROUND WINS", L"KilledByFont", {kSessionPanel.x + 100.0f, kSessionPanel.y + 31.0f}, 100.0f, 0,
               kSmallestText, {0.7f, 0.7f, 0.7f});
    for (size_t i = 0; i < kSessionLengths.size(); ++i) {
        const int wins = kSessionLengths[i];
        const bool chosen = wins == globalData->sessionLength;
        const bool hovered = static_cast<int>(i) == hoveredSession;
        const TwoFloats at{kFirstSessionBox.x + kSessionBoxStep * static_cast<float>(i), kFirstSessionBox.y};
        drawer.fillRect(at, {kFirstSessionBox.width, kFirstSessionBox.height}, chosen ? kChosen : game::kWhite,
                        chosen ? 0.85f : (hovered ? 0.25f : 0.1f));
        texts.draw(drawer, std::to_wstring(wins), L"KilledByFont", {at.x, at.y + 31.0f}, kFirstSessionBox.width, 1,
                   0.95f, chosen ? game::kBlack : game::kWhite);
    }
    const Box& button = kControlsButton;
    drawer.fillRect({button.x, button.y}, {button.width, button.height}, game::kWhite, controlsHovered ? 0.22f : 0.1f);
    drawer.fillRect({button.x, button.y + button.height - 2.0f}, {button.width, 2.0f}, game::kWhite, 0.4f);
    texts.draw(drawer, L"CONTROLS · F1", L"KilledByFont", {button.x, button.y + 36.0f}, button.width, 1, 0.95f,
               game::kWhite);
}

void OptionsScreen::mouseButtonPressed(int, const TwoFloats& position) {
    if (controls.isOpen()) {
        controls.mousePressed(position);
        learnBindings();
        return;
    }
    if (inside(kControlsButton, position)) {
        soundEffects.request(sfx::Effect::Click, position.x);
        controls.open();
        return;
    }
    if (clickOnline(position)) {
        soundEffects.request(sfx::Effect::Click, position.x);
        return;
    }
    // A joiner hears and sees as it likes, but the match is the host's.
    if (settingsLocked()) {
        const auto& children = widgets.getChildren();
        const bool own = std::any_of(children.begin(), children.end(), [&](const auto& widget) {
            return widget->contains(position) && (widget == musicButtons || widget == effectsButtons);
        });
        if (!own) return;
    }
    const int session = sessionBoxAt(position);
    if (session >= 0) {
        globalData->sessionLength = kSessionLengths[static_cast<size_t>(session)];
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", __LINE__,
                  L"OptionsScreen: Sessions are first to " << globalData->sessionLength);
        soundEffects.request(sfx::Effect::Click, position.x);
        saveOptions();
        return;
    }
    bool damage = false;
    const int seat = seatButtonAt(position, &damage);
    if (seat >= 0 && damage) {
        // A click steps the damage forward and wraps around: 50 → 75 → 100 → 125 → 150 → 50. A
        // stored value not in kHandicaps, such as 90, goes to 50.
        int& handicap = globalData->handicaps[static_cast<size_t>(seat)];
        const auto at = std::find(kHandicaps.begin(), kHandicaps.end(), handicap);
        handicap = at == kHandicaps.end() || at + 1 == kHandicaps.end() ? kHandicaps.front() : *(at + 1);
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", __LINE__,
                  L"OptionsScreen: Player " << seat + 1 << L" takes " << handicap << L"% damage");
        soundEffects.request(sfx::Effect::Click, position.x);
        saveOptions();
        return;
    }
    if (seat >= 0) {
        globalData->seats.cycle(seat, globalData->numPlayers);
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 158,
                  L"OptionsScreen: Player " << seat + 1 << L" played by " << globalData->seats.controllerText(seat));
        saveOptions();
        return;
    }
    // Only clicks that reached none of the regions above reach the widgets. The click sound plays
    // only over a widget.
    MouseCursor::instance().setGrabbing(true);
    if (widgetUnder(position) >= 0) soundEffects.request(sfx::Effect::Click, position.x);
    widgets.mouseButton(true, position);
}

// While the controls panel is open, the widgets are not told of the release.
void OptionsScreen::mouseButtonReleased(int, const TwoFloats& position) {
    if (controls.isOpen()) return;
    MouseCursor::instance().setGrabbing(false);
    widgets.mouseButton(false, position);
}

// The hover states set here are the ones the draw methods use to brighten boxes and buttons.
void OptionsScreen::mouseMoved(const TwoFloats& position) {
    MouseCursor::instance().setPosition(position);
    if (controls.isOpen()) {
        controls.mouseMoved(position);
        return;
    }
    controlsHovered = inside(kControlsButton, position);
    hoveredSession = sessionBoxAt(position);
    hoveredSeat = seatButtonAt(position, &hoveredDamage);
    const int under = widgetUnder(position);
    // The hover sound plays only when the mouse reaches a different widget or radio button.
    // Leaving all widgets sets hovered to -1, so coming back onto the same one ticks again.
    if (under >= 0 && under != hovered) soundEffects.request(sfx::Effect::Hover, position.x);
    hovered = under;
    widgets.mouseOver(position);
}

// value is cut to an int index for the radio groups. optionsChanged is set for any sender, and a
// radio group's save right after clears it again.
void OptionsScreen::onChange(Widget* sender, float value, const std::wstring&) {
    const int index = static_cast<int>(value);
    RumblorGlobalData& data = *globalData;
    optionsChanged = true;
    if (sender == shakeSlider.get()) {
        data.setScreenShake(value);
    } else if (sender == backgroundSlider.get()) {
        data.setBackgroundFlash(value);
    } else if (sender == borderSlider.get()) {
        data.setBorderFlash(value);
    } else if (snowflakeSlider && sender == snowflakeSlider.get()) {
        snowflakes.setDensity(value);
        data.setSnowflakeDensity(value);
    } else if (sender == generatorButtons.get()) {
        // The clamp keeps a stray index inside kGenerators' four names.
        data.setPickupGeneratorName(kGenerators[static_cast<size_t>(std::clamp(index, 0, 3))]);
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 182,
                  L"OptionsScreen: Pickup generator " << data.pickupGeneratorName);
    } else if (sender == maxPickupsButtons.get()) {
        data.setMaxPickups(index + 1);
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 186, L"OptionsScreen: Maximum pickups " << data.maxPickups);
    } else if (sender == playersButtons.get()) {
        data.setNumPlayers(index + 2);
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 190, L"OptionsScreen: Number of players " << data.numPlayers);
    } else if (sender == musicButtons.get()) {
        data.setMusicOn(index > 0);
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 194, L"OptionsScreen: Music " << (data.musicOn ? L"on" : L"off"));
        // Only turning music off acts on the player at once. Turning it on just records the
        // choice.
        if (index == 0) stopMusic();
    } else if (sender == effectsButtons.get()) {
        data.setEffectsOn(index > 0);
        soundEffects.setEnabled(data.effectsOn);
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 233,
                  L"OptionsScreen: Effects " << (data.effectsOn ? L"on" : L"off"));
    }
    // A slider reports every step of a drag and is kept when let go; a radio button is one choice.
    if (dynamic_cast<RadioButtons*>(sender)) saveOptions();
}

// A drag's options are saved once, here. Snowflake changes skip the preview flash; the other
// sliders flash the arena with the new strengths.
void OptionsScreen::onChangeFinished(Widget* sender) {
    // Sliders report every step of a drag; the settings are logged once, when it ends.
    const RumblorGlobalData& data = *globalData;
    if (optionsChanged) saveOptions();
    DEBUG_LOG(L"src/options/OptionsScreen.cpp", 203,
              L"OptionsScreen: Screen shake " << data.screenShake << L", background flash " << data.backgroundFlash
                                              << L", border flash " << data.borderFlash << L", snowflakes "
                                              << data.snowflakeDensity);
    if (snowflakeSlider && sender == snowflakeSlider.get()) return;
    arena.flash(ArenaFrame::kPreviewFlash, data.backgroundFlash, data.borderFlash);
}

// The only trigger is the start button; other senders are ignored.
void OptionsScreen::onTrigger(Widget* sender, int, const std::wstring&) {
    if (sender != startButton.get()) return;
    startSession();
    DEBUG_LOG(L"src/options/OptionsScreen.cpp", 214, L"OptionsScreen: Start requested.");
    MouseCursor::instance().setGrabbing(false);
}

// The guard keeps a second request from starting the session again before the state changes.
void OptionsScreen::startSession() {
    if (startRequested) return;
    // Online the host starts the match for everyone; a joiner waits for it.
    if (globalData->online) {
        // Online, the request stands only when the online start succeeds, so a refused start can
        // be tried again.
        if (globalData->online->start(*globalData)) startRequested = true;
        return;
    }
    startRequested = true;
    // Offline, the session starts at once with the chosen length and number of players.
    globalData->session.start(globalData->sessionLength, globalData->numPlayers);
}

// The flag is cleared first, so the destructor does not save again. The save's result is not
// checked.
void OptionsScreen::saveOptions() {
    optionsChanged = false;
    OptionsFile::save(OptionsFile::defaultPath(), *globalData);
}

// Returns the child's index × 16 plus the radio row, with rows 44 units apart to match the
// buttons. For a group at y = 128, a point at y = 220 is row 2, so the fifth child (index 4) gives
// 66. Any other widget counts as row 0.
int OptionsScreen::widgetUnder(const TwoFloats& position) const {
    const auto& children = widgets.getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        const Widget& widget = *children[i];
        if (!widget.contains(position)) continue;
        // Each button of a radio group counts on its own: moving between them ticks too.
        const bool radio = dynamic_cast<const RadioButtons*>(&widget) != nullptr;
        const int row = radio ? static_cast<int>((position.y - widget.y) / 44.0f) : 0;
        return static_cast<int>(i) * 16 + row;
    }
    return -1;
}

// Without a sounder, turning the music off does nothing.
void OptionsScreen::stopMusic() {
    if (sounder) sounder->stopMusic();
}
