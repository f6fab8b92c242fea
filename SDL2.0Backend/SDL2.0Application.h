#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SDL2.0Backend/ResourceStore.h"
#include "SDL2.0Backend/SDL2.0KeyManager.h"
#include "SDL2.0Backend/SDL2.0Pads.h"
#include "drawing/FontAtlas.h"
#include "helper/AppSettings.h"
#include "helper/Application.h"
#include "helper/FrameClock.h"
#include "sound/AudioDevice.h"

class Drawer;
class GameState;
class Sounder;

/// The application on SDL: window, GL context, renderer, joysticks, audio, and
/// the main loop that routes events to the current state.
class SDL2_0Application : public Application, public CmdLineCallback, public AudioDeviceCallback {
public:
    SDL2_0Application();
    ~SDL2_0Application() override;

    void initialise(CmdLineParams& params) override;
    void processAudio(float* inputs, float* outputs, unsigned long frameCount) override;
    void run() override;
    void quit() override;
    void warpMouse(const TwoFloats& position) override;
    void setMouseGrab(bool grab) override;
    void changeState(const std::wstring& name) override;
    void addGameStateCreator(const std::wstring& name, GameStateCreatorBase* creator, bool isStartState) override;
    unsigned int getTicks() override;
    AppSettings& getAppSettings() override { return settings; }
    ResourceStore& getResources() override { return resources; }
    std::shared_ptr<GlobalData> getGlobalData() override { return globalData; }
    TwoFloats getDrawingSize() override { return drawingSize; }
    std::shared_ptr<AudioDevice> getAudioDevice() override { return audioDevice; }
    void setAudioDevice(AudioDevice* device) override;

    /// The application's own parameters (width, height, window, mute, drawer, audio API, debug, help).
    void handleParam(const CmdLineParam& param, const std::wstring& value) override;

    /// One pass of the main loop (events, fixed steps, draw, swap); run() repeats it.
    void runOnce();
    /// Routes one SDL event to the current state.
    void handleEvent(const SDL_Event& event);
    std::shared_ptr<GameState> getCurrentState() const { return currentState; }
    KeyManager& getKeyManager() { return keyManager; }
    bool isQuitRequested() const { return quitRequested; }
    /// Why start-up failed, for the one line on standard error; empty when it did not.
    const std::string& getStartUpError() const { return startUpError; }
    /// The connected joysticks and pads with their slots.
    const SDL2_0Pads& getPads() const { return pads; }

private:
    void setUpGLAttributes();
    /// Gives the window the desktop entry's id as its class, before SDL's video starts.
    void nameWindowClass();
    /// Records a failure that ends the program and asks the loop to stop.
    void failStartUp(const std::string& cause);
    /// False (and a failed start) when SDL chose a video driver that shows nothing on its own.
    bool hasVisibleDisplay();
    void openJoysticks();
    /// Opens a device that appeared and tells the game data and the state which slot it took.
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID instance);
    void routeAxis(const SDL_JoyAxisEvent& event);
    void routeHat(const SDL_JoyHatEvent& event);
    void routeButton(const SDL_JoyButtonEvent& event, bool down);
    /// A plain joystick's event renamed by its slot; false for devices read as controllers or unknown.
    template <typename Event>
    bool bySlot(Event& event);
    void setUpAudio();
    void stopAudio();
    void paceWithoutVsync();
    TwoFloats toDrawingUnits(int x, int y) const;
    /// Alt+Enter and F11 switch full screen, PrintScreen and F12 ask for a screenshot; true when the key was one.
    bool handleWindowKey(const SDL_Keysym& key, bool down);
    void toggleFullScreen();
    /// Logs the moment the current state's first frame went to the screen.
    void logFirstFrame();
    /// Hands the window's new size to the renderer.
    void windowSizeChanged();
    /// Saves the frame just drawn into the pictures folder.
    void saveScreenshot();
    /// Writes the layer's notice over the state's picture while it lasts.
    void drawNotice();
    template <typename Call>
    void forEachAction(Call call);
    /// Presses an input's actions and remembers them under `id` for its release.
    void pressHeld(const std::wstring& id, const std::wstring& name, int modifier);
    /// Releases what the press under `id` sent, whatever the modifiers are now.
    void releaseHeld(const std::wstring& id, const std::wstring& name, int modifier);
    /// Releases every held input, as when the window loses the keyboard.
    void releaseAllHeld();

    /// What one held key or button pressed, to be released alike.
    struct HeldInput {
        std::vector<std::wstring> actions;
        std::map<std::wstring, HeldInput> held;
        std::set<std::wstring> releasedOnFocusLoss;
        unsigned long stateGeneration = 0; // counts state switches, so an event stops when its state goes
        std::wstring name;
        int modifier = 0;
    };

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    AppSettings settings;
    ResourceStore resources;
    std::shared_ptr<GlobalData> globalData;
    TwoFloats drawingSize;
    std::shared_ptr<AudioDevice> audioDevice;
    std::shared_ptr<Drawer> drawer;
    /// The drawer's glyph atlas maker while the preloader may hold fonts built ahead.
    std::unique_ptr<FontAtlas::Creator> preloadedFonts;
    std::shared_ptr<Sounder> sounder;
    SDL2_0KeyManager keyManager;
    std::vector<std::wstring> actions;
    std::map<std::wstring, HeldInput> held;
    std::set<std::wstring> releasedOnFocusLoss;
    unsigned long stateGeneration = 0; // counts state switches, so an event stops when its state goes
    std::vector<SDL_Joystick*> joysticks;
    SDL2_0Pads pads;
    std::map<std::wstring, GameStateCreatorBase*> stateCreators;
    std::shared_ptr<GameState> currentState;
    std::wstring startStateName;
    bool quitRequested = false;
    /// A short line for the player ("SAVED 2026-12-17_10-02-03.PNG") and the tick it goes away at.
    std::wstring notice;
    Uint32 noticeUntil = 0;
    /// The notice went this frame: logged once the frame without it is shown.
    bool noticeGone = false;
    FrameClock clock;
    int width = -1;
    int height = -1;
    bool windowed = false;
    bool muted = false;
    std::wstring drawerName;
    std::wstring audioApiName = L"SDL";
    bool helpRequested = false;
    bool vsync = true;
    bool sdlInitialised = false;
    bool vsyncRefused = false;
    bool screenshotRequested = false;
    /// The state generation whose first frame was last logged.
    unsigned long shownGeneration = ~0UL;
    unsigned long updatedGeneration = ~0UL; ///< the state generation whose first update was logged
    /// Where the drawing area shows in the window, from its top-left (all zero: the whole window).
    float shownX = 0.0f, shownY = 0.0f, shownWidth = 0.0f, shownHeight = 0.0f;
    Uint32 frameStartTicks = 0;
    std::string startUpError;
    /// The last value of each hat, by device slot and hat: the d-pad's axes are sent only when they change.
    std::map<std::pair<SDL_JoystickID, Uint8>, Uint8> hatValues;
};
