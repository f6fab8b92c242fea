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
#include "sound/GenericFileSounder.h"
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
    widgets.draw(drawer);
    arena.shakeOff(drawer, shake);
    // The snow and the pointer stay still: the pointer must be where the mouse is.
    if (snowflakes.isEnabled()) snowflakes.draw(drawer);
    MouseCursor::instance().draw(drawer);
}

void OptionsScreen::keyPressed(const std::wstring& action, const std::wstring&, int) {
    if (action == L"Escape") quit();
}

void OptionsScreen::mouseButtonPressed(int, const TwoFloats& position) {
    MouseCursor::instance().setGrabbing(true);
    widgets.mouseButton(true, position);
}

void OptionsScreen::mouseButtonReleased(int, const TwoFloats& position) {
    MouseCursor::instance().setGrabbing(false);
    widgets.mouseButton(false, position);
}

void OptionsScreen::mouseMoved(const TwoFloats& position) {
    MouseCursor::instance().setPosition(position);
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

void OptionsScreen::stopMusic() {
    if (auto mixer = std::dynamic_pointer_cast<GenericFileSounder>(sounder)) mixer->stopMusic();
}
