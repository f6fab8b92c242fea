#pragma once

#include <memory>
#include <string>

#include "helper/Types.h"

class Application;
class Drawer;
class GlobalData;
class ResourceStore;
class Sounder;

/// One screen of the game. The application shows exactly one at a time and
/// routes input to it; a state asks to be replaced with changeState.
class GameState {
public:
    explicit GameState(Application* app) : application(app) {}
    virtual ~GameState() = default;

    /// One fixed step of 1/60 s.
    virtual void update() {}
    /// Draws the state; interpolation is how far the display is towards the next update.
    virtual void draw(Drawer& drawer, float interpolation) = 0;
    /// An input was pressed; action is empty when the input is bound to none.
    virtual void keyPressed(const std::wstring& action, const std::wstring& keyName, int modifier) {
        (void)action, (void)keyName, (void)modifier;
    }
    virtual void keyReleased(const std::wstring& action, const std::wstring& keyName, int modifier) {
        (void)action, (void)keyName, (void)modifier;
    }
    /// SDL button number (1 left, 2 middle, 3 right), position in drawing units.
    virtual void mouseButtonPressed(int button, const TwoFloats& position) { (void)button, (void)position; }
    virtual void mouseButtonReleased(int button, const TwoFloats& position) { (void)button, (void)position; }
    virtual void mouseMoved(const TwoFloats& position) { (void)position; }
    virtual void mouseWheel(bool up) { (void)up; }
    /// value is the raw axis value / 32768.
    virtual void joystickAxis(const std::wstring& action, float value, int joystick, int axis) {
        (void)action, (void)value, (void)joystick, (void)axis;
    }
    /// A pad came or went; its inputs are named "Joy" + slot.
    virtual void padConnected(int slot, const std::wstring& name) { (void)slot, (void)name; }
    virtual void padDisconnected(int slot, const std::wstring& name) { (void)slot, (void)name; }
    virtual std::wstring getName() = 0;
    /// The window lost the input focus to another program.
    virtual void focusLost() {}

protected:
    void quit();
    /// Replaces this state; the caller must return at once without touching its members.
    void changeState(const std::wstring& name);
    ResourceStore& getResources();
    TwoFloats getDrawingSize();
    std::shared_ptr<GlobalData> getGlobalData();
    Application* getApplication() const { return application; }

private:
    Application* application;
};

/// Makes a state by name for the application's registry.
class GameStateCreatorBase {
public:
    virtual ~GameStateCreatorBase() = default;
    // The sounder goes by value: a state keeps its own share of it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual std::shared_ptr<GameState> create(Application* /*application*/, std::shared_ptr<Sounder> /*sounder*/) {
        return nullptr;
    }
};

template <typename T>
class GameStateCreator : public GameStateCreatorBase {
public:
    std::shared_ptr<GameState> create(Application* application, std::shared_ptr<Sounder> sounder) override {
        return std::make_shared<T>(application, sounder);
    }
};
