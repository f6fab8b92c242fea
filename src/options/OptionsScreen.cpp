#include "src/options/OptionsScreen.h"

#include <algorithm>

#include "src/RumblorGlobalData.h"
#include "drawing/Drawer.h"
#include "helper/AppSettings.h"
#include "helper/Application.h"
#include "helper/DebugLog.h"
#include "src/options/OptionsFile.h"
#include "src/options/OptionsLayout.h"
#include "src/options/OscDestination.h"
#include "src/game/GameConstants.h"
#include "src/game/PlayerMarks.h"
#include "sound/Sounder.h"
#include "widgets/Button.h"
#include "widgets/HorizontalSlider.h"
#include "widgets/MouseCursor.h"
#include "widgets/RadioButtons.h"

using namespace optionsLayout;

namespace {
template <typename T>
std::shared_ptr<T> placed(std::shared_ptr<T> widget, const Box& box) {
    widget->setPosition(box.x, box.y);
    widget->setSize(box.width, box.height);
    return widget;
}

int generatorIndex(const std::wstring& name) {
    auto found = std::find(kGenerators.begin(), kGenerators.end(), name);
    return found == kGenerators.end() ? kDefaultGeneratorIndex : static_cast<int>(found - kGenerators.begin());
}
} // namespace

OptionsScreen::OptionsScreen(Application* application, std::shared_ptr<Sounder> mixer)
    : GameState(application), sounder(std::move(mixer)), globalData(RumblorGlobalData::from(getGlobalData())) {
    if (!globalData) {
        // The game's set-up always makes the game data; without it the screen still works, for nothing.
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 48, L"OptionsScreen: No game data; settings will not be kept.");
        globalData = std::make_shared<RumblorGlobalData>();
    }
    snowflakes.initialise();
    if (snowflakes.isEnabled()) snowflakes.setDensity(globalData->snowflakeDensity);
    buildWidgets();
    takeOscDestination();
    soundEffects.setMixer(sounder);
    soundEffects.setEnabled(globalData->effectsOn);
    soundEffects.setWidth(getDrawingSize().x);
}

OptionsScreen::~OptionsScreen() {
    if (optionsChanged) saveOptions();
}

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

    const float areaHeight = getDrawingSize().y;
    startButton = std::make_shared<Button>(kStartImage, kStartImage);
    startButton->setPosition(kStartButton.x, areaHeight - kStartButton.y);
    startButton->setSize(kStartButton.width, kStartButton.height);
    startButton->addListener(this);
    widgets.add(startButton);
}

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

void OptionsScreen::update() {
    arena.updateColours();
    arena.updateShake();
    if (snowflakes.isEnabled()) snowflakes.update();
    // "--replay": the recorded match starts at once.
    if (globalData->pendingReplay) startRequested = true;
    soundEffects.flush();
    if (startRequested) {
        // Cleared first: without a play state the request is refused and must not repeat every frame.
        startRequested = false;
        changeState(L"GamePlayState");
        return; // this screen may be gone now
    }
}

void OptionsScreen::draw(Drawer& drawer, float interpolation) {
    (void)interpolation;
    arena.drawBackground(drawer);
    const float shake = arena.shakeOn(drawer, globalData->screenShake);
    arena.drawFrame(drawer);
    for (size_t i = 0; i < kPanels.size(); ++i) {
        drawer.drawImage(kPanels[i].image, kPanels[i].position, {1, 1}, {1, 1, 1}, 1.0f);
        if (i == 1 && snowflakes.isEnabled()) {
            drawer.drawImage(kSnowflakePanel.image, kSnowflakePanel.position, {1, 1}, {1, 1, 1}, 1.0f);
        }
    }
    drawSeats(drawer);
    widgets.draw(drawer);
    arena.shakeOff(drawer, shake);
    // The snow and the pointer stay still: the pointer must be where the mouse is.
    if (snowflakes.isEnabled()) snowflakes.draw(drawer);
    MouseCursor::instance().draw(drawer);
}

void OptionsScreen::keyPressed(const std::wstring& action, const std::wstring&, int) {
    if (action == L"Escape") quit();
}

int OptionsScreen::seatButtonAt(const TwoFloats& position) {
    for (int seat = 0; seat < SeatTable::kSeats; ++seat) {
        const float top = kFirstSeatButton.y + kSeatButtonStep * static_cast<float>(seat);
        if (position.x >= kFirstSeatButton.x && position.x < kFirstSeatButton.x + kFirstSeatButton.width &&
            position.y >= top && position.y < top + kFirstSeatButton.height)
            return seat;
    }
    return -1;
}

void OptionsScreen::drawSeats(Drawer& drawer) {
    drawer.drawImage(kSeatsPanel.image, kSeatsPanel.position, {1, 1}, {1, 1, 1}, 1.0f);
    const SeatTable& seats = globalData->seats;
    for (int seat = 0; seat < SeatTable::kSeats; ++seat) {
        const auto index = static_cast<size_t>(seat);
        const float top = kFirstSeatButton.y + kSeatButtonStep * static_cast<float>(seat);
        // Seats without a tank in the chosen number of players are shown faded.
        const float alpha = seat < globalData->numPlayers ? 1.0f : 0.4f;
        if (seat == hoveredSeat) {
            drawer.fillRect({kFirstSeatButton.x, top}, {kFirstSeatButton.width, kFirstSeatButton.height},
                            game::kPlayerColours[index], 0.12f);
        }
        // The player's shape mark beside the label, so seats are told apart without colour too.
        const float half = 0.5f * game::kPlayerMarkSize;
        drawer.drawImage(game::playerMark(seat), {kSeatMark.x - half, top + kSeatMark.y - half}, {1, 1},
                         game::kPlayerColours[index], alpha);
        // Who plays the seat, in the player's colour; a computer's level under it.
        const std::wstring lines[2] = {seats.controllerText(seat),
                                       seats.isComputer(seat) ? SeatTable::levelText(seats.seat(seat).level) : L""};
        for (size_t line = 0; line < 2; ++line) {
            const size_t slot = index * 2 + line;
            if (lines[line] != seatTextsShown[slot]) {
                seatTextsShown[slot] = lines[line];
                seatTexts[slot].clear();
            }
            if (lines[line].empty()) continue;
            const ThreeFloats colour = line == 0 ? game::kPlayerColours[index] : ThreeFloats{0.85f, 0.85f, 0.85f};
            drawer.drawTextWithLayout(lines[line], L"KilledByFont", seatTexts[slot].layout,
                                      {kFirstSeatButton.x + 10.0f, top + 58.0f + 24.0f * static_cast<float>(line)},
                                      kFirstSeatButton.width - 20.0f, 0, line == 0 ? 0.8f : 0.65f, colour, alpha);
        }
    }
}

void OptionsScreen::mouseButtonPressed(int, const TwoFloats& position) {
    const int seat = seatButtonAt(position);
    if (seat >= 0) {
        globalData->seats.cycle(seat, globalData->numPlayers);
        DEBUG_LOG(L"src/options/OptionsScreen.cpp", 158,
                  L"OptionsScreen: Player " << seat + 1 << L" played by " << globalData->seats.controllerText(seat));
        saveOptions();
        return;
    }
    MouseCursor::instance().setGrabbing(true);
    if (widgetUnder(position) >= 0) soundEffects.request(sfx::Effect::Click, position.x);
    widgets.mouseButton(true, position);
}

void OptionsScreen::mouseButtonReleased(int, const TwoFloats& position) {
    MouseCursor::instance().setGrabbing(false);
    widgets.mouseButton(false, position);
}

void OptionsScreen::mouseMoved(const TwoFloats& position) {
    MouseCursor::instance().setPosition(position);
    hoveredSeat = seatButtonAt(position);
    const int under = widgetUnder(position);
    if (under >= 0 && under != hovered) soundEffects.request(sfx::Effect::Hover, position.x);
    hovered = under;
    widgets.mouseOver(position);
}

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

void OptionsScreen::onTrigger(Widget* sender, int, const std::wstring&) {
    if (sender != startButton.get()) return;
    startRequested = true;
    DEBUG_LOG(L"src/options/OptionsScreen.cpp", 214, L"OptionsScreen: Start requested.");
    MouseCursor::instance().setGrabbing(false);
}

void OptionsScreen::saveOptions() {
    optionsChanged = false;
    OptionsFile::save(OptionsFile::defaultPath(), *globalData);
}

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

void OptionsScreen::stopMusic() {
    if (sounder) sounder->stopMusic();
}
