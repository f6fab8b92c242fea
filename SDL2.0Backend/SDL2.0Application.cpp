#include "SDL2.0Backend/SDL2.0Application.h"

#include <SDL_image.h>

#include <chrono>
#include <ctime>
#include <cwchar>
#include <iomanip>

#include "SDL2.0Backend/SDL2.0AudioDevice.h"
#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "SDL2.0Backend/SDL2.0Preloader.h"
#include "SDL2.0Backend/SDL2.0Screen.h"
#include "SDL2.0Backend/SDL2.0Screenshot.h"
#include "SDL2.0Backend/SDL2.0WindowIcon.h"
#include "drawing/Drawer.h"
#include "drawing/DrawingMath.h"
#include "drawing/FreetypeFontAtlas.h"
#include "helper/DataFolders.h"
#include "helper/DebugLog.h"
#include "helper/GameHooks.h"
#include "helper/GameState.h"
#include "helper/GlobalData.h"
#include "platform/Memory.h"
#include "sound/PortAudioDevice.h"
#include "sound/Sounder.h"
#include "widgets/CursorPictures.h"
#include "widgets/MouseCursor.h"

namespace {
const wchar_t* const kSource = L"SDL2.0Backend/SDL2.0Application.cpp";

/// A window side in pixels (1..16384, or -1 for the desktop's), or -1 when the text is none:
/// a side of 0 leaves no drawing area and a huge one makes the window fail on every later start.
int parseWindowSide(const std::wstring& text, bool& valid) {
    valid = false;
    if (text.empty()) return -1;
    wchar_t* end = nullptr;
    long value = std::wcstol(text.c_str(), &end, 10);
    if (end == nullptr || *end != L'\0') return -1;
    if (value != -1 && (value < 1 || value > 16384)) return -1;
    valid = true;
    return static_cast<int>(value);
}
} // namespace

SDL2_0Application::SDL2_0Application() {
    // Loading frees many large blocks: their pages should not stay resident for the whole run.
    platform::returnLargeBlocksWhenFreed();
}

SDL2_0Application::~SDL2_0Application() {
    stopAudio();
    // Its thread may still decode with SDL_image or open a FreeType face: it stops before anything it uses goes.
    resources.preloader.reset();
    // The state and the renderer hold GL objects: they go while the context still exists.
    currentState.reset();
    pads.closeAll();
    drawer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    IMG_Quit();
    if (sdlInitialised) SDL_Quit();
}

void SDL2_0Application::handleParam(const CmdLineParam& param, const std::wstring& value) {
    const std::wstring& key = param.key;
    if (key == L"width" || key == L"height") {
        bool valid = false;
        int number = parseWindowSide(value, valid);
        if (!valid) {
            DEBUG_LOG(kSource, 410,
                      L"SDL2.0Application: " << key << L" is not a whole number from 1 to 16384: \"" << value
                                             << L"\"; using the desktop size.");
        }
        (key == L"width" ? width : height) = number;
    } else if (key == L"window") {
        windowed = true;
    } else if (key == L"mute") {
        muted = true;
    } else if (key == L"drawer") {
        drawerName = value;
    } else if (key == L"audioAPI") {
        audioApiName = value;
    } else if (key == L"debug") {
        DebugLog::instance().setEnabled(true);
    } else if (key == L"help") {
        helpRequested = true;
        quit();
    }
}

void SDL2_0Application::initialise(CmdLineParams& params) {
    params.addParam(L"width", L"--width", L"-w", true, L"-1", this);
    params.addParam(L"height", L"--height", L"-h", true, L"-1", this);
    params.addParam(L"window", L"--window", L"-win", false, L"", this);
    params.addParam(L"mute", L"--mute", L"-m", false, L"", this);
    params.addParam(L"drawer", L"--drawer", L"-d", true, L"", this);
    params.addParam(L"audioAPI", L"--audio-api", L"-a", true, L"SDL", this);
    params.addParam(L"debug", L"--debug", L"-debug", false, L"", this);
    params.addParam(L"help", L"--help", L"-help", false, L"", this);

    settings.initialise(params, *this, keyManager);
    DEBUG_LOG(kSource, 106, L"SDL2.0Application: Initialised AppSettings.");

    params.parse();
    if (helpRequested) return;
    DEBUG_LOG(kSource, 121, L"SDL2.0Application: Handled all command line params.");
    // The pictures and sounds decode on a thread of their own while SDL, the window and the
    // OpenGL driver start: the loading screen then only hands them on.
    resources.preloader = std::make_shared<SDL2_0Preloader>(resources);
    resources.preloader->begin();

    globalData = settings.createGlobalData();

    // Audio starts on its own in setUpAudio: a sound system that fails must not stop the game.
    // SDL starts before the desktop size is asked: starting its video only for the question and
    // stopping it again cost a display connection, and the restart now and then found no display.
    nameWindowClass();
    const bool sdlStarted =
        SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0;
    const std::string reason = sdlStarted ? std::string() : std::string(SDL_GetError());
    if (width == -1 || height == -1) {
        TwoFloats desktop = desktopSize();
        if (width == -1) width = static_cast<int>(desktop.x);
        if (height == -1) height = static_cast<int>(desktop.y);
    }
    DEBUG_LOG(kSource, 132, L"SDL2.0Application: Screen width = " << width << L"; Screen height = " << height);

    if (!sdlStarted) {
        DEBUG_LOG(kSource, 141, L"SDL2.0Application: Could not initialise SDL. Error: " << reason);
        failStartUp("could not start SDL: " + reason);
        return;
    }
    sdlInitialised = true;
    DEBUG_LOG(kSource, 144, L"SDL2.0Application: SDL Initialised");
    if (!hasVisibleDisplay()) return;

    setUpGLAttributes();
    // The click that brings the window to the front also works the widget under it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    Uint32 windowFlags = SDL_WINDOW_OPENGL;
    if (!windowed) windowFlags |= SDL_WINDOW_FULLSCREEN;
    std::string title;
    UTF8File::wstringToChar(gameHooks().title, title);
    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, windowFlags);
    if (!window) {
        const std::string reason = SDL_GetError();
        DEBUG_LOG(kSource, 203, L"SDL2.0Application: Could not create window: " << reason);
        failStartUp("could not create the window: " + reason);
        return;
    }
    DEBUG_LOG(kSource, 208, L"SDL2.0Application: Window constructed.");
    setWindowIcon(window, gameHooks().windowIconPng, gameHooks().windowIconPngSize);

    if (settings.grabMouse) {
        setMouseGrab(true);
        DEBUG_LOG(kSource, 213, L"SDL2.0Application: Grabbed mouse.");
    }

    context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string reason = SDL_GetError();
        DEBUG_LOG(kSource, 220, L"SDL2.0Application: Could not create OpenGL context. Error: " << reason);
        failStartUp("could not create an OpenGL context: " + reason);
        return;
    }
    DEBUG_LOG(kSource, 225, L"SDL2.0Application: OpenGL context created.");

    if (vsync) {
        if (SDL_GL_SetSwapInterval(1) != 0) {
            vsyncRefused = true;
            DEBUG_LOG(kSource, 232, L"SDL2.0Application: Could not set vertical sync.");
        } else {
            DEBUG_LOG(kSource, 235, L"SDL2.0Application: VSync is on.");
        }
    }

    drawer = settings.createDrawer(drawerName);
    if (drawer) {
        // The loading screen's fonts are built on the preloading thread; the drawer only uploads them.
        preloadedFonts = std::make_unique<SDL2_0PreloadedFonts>(resources.preloader, FreetypeFontAtlas::creator);
        drawer->setFontAtlasCreator(preloadedFonts.get());
        drawer->initialise(width, height, settings);
        const float* area = drawer->getDrawingAreaSize();
        drawingSize = {area[0], area[1]};
    } else {
        drawingSize = {static_cast<float>(settings.drawingWidth), static_cast<float>(settings.drawingHeight)};
    }
    DEBUG_LOG(kSource, 243, L"SDL2.0Application: Drawer initialised.");

    openJoysticks();
    setUpAudio();

    SDL_ShowCursor(SDL_DISABLE); // the game draws its own cursor

    int imageFlags = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(imageFlags) & IMG_INIT_PNG) == 0) {
        DEBUG_LOG(kSource, 302,
                  L"SDL2.0Application: Could not initialise SDL_image. Error: " << std::string(IMG_GetError()));
    } else {
        DEBUG_LOG(kSource, 305, L"SDL2.0Application: SDL_image initialised.");
    }
    // The cursor draws pictures it is given: they are decoded here, where the pictures are decoded.
    if (drawer) {
        const SDL2_0ImageLoader loader;
        MouseCursor::instance().setPictures({loader.loadImageFromMemory(cursorPng, cursorPngSize),
                                             loader.loadImageFromMemory(cursorHandPng, cursorHandPngSize),
                                             loader.loadImageFromMemory(cursorHandClosedPng, cursorHandClosedPngSize)});
    }

    // The first state (the game's loading screen) is a registered state like any other.
    const GameHooks& hooks = gameHooks();
    if (hooks.firstStateCreator) {
        addGameStateCreator(hooks.firstStateName, hooks.firstStateCreator, false);
        currentState = hooks.firstStateCreator->create(this, sounder);
    }
    DEBUG_LOG(kSource, 312, L"SDL2.0Application: Initialisation complete.");
}

namespace {
/// One OpenGL attribute request and the entry logged when it is refused.
struct GLAttributeRequest {
    SDL_GLattr attribute;
    int value;
    int line;
    const wchar_t* refusal;
};

const GLAttributeRequest kDeepColourRequests[] = {
    {SDL_GL_RED_SIZE, 8, 165, L"SDL2.0Application: Could not set red pixel size to 8."},
    {SDL_GL_GREEN_SIZE, 8, 167, L"SDL2.0Application: Could not set green pixel size to 8."},
    {SDL_GL_BLUE_SIZE, 8, 169, L"SDL2.0Application: Could not set blue pixel size to 8."},
    {SDL_GL_ALPHA_SIZE, 8, 171, L"SDL2.0Application: Could not set alpha pixel size to 8."},
};
const GLAttributeRequest kShallowColourRequests[] = {
    {SDL_GL_RED_SIZE, 5, 155, L"SDL2.0Application: Could not set red pixel size to 5."},
    {SDL_GL_GREEN_SIZE, 5, 157, L"SDL2.0Application: Could not set green pixel size to 5."},
    {SDL_GL_BLUE_SIZE, 5, 159, L"SDL2.0Application: Could not set blue pixel size to 5."},
};
const GLAttributeRequest kBufferRequests[] = {
    // Nothing tests depth: a depth buffer would only hold memory (3.7 MB at 1280 x 720), so none is asked for.
    {SDL_GL_DEPTH_SIZE, 0, 175, L"SDL2.0Application: Could not set depth size to 0."},
    {SDL_GL_DOUBLEBUFFER, 1, 178, L"SDL2.0Application: Could not set double buffering."},
};

template <size_t N>
void request(const GLAttributeRequest (&requests)[N]) {
    // A refused request only logs: the context may still be good enough.
    for (const GLAttributeRequest& r : requests) {
        if (SDL_GL_SetAttribute(r.attribute, r.value) != 0) DEBUG_LOG(kSource, r.line, r.refusal);
    }
}
} // namespace

void SDL2_0Application::setUpGLAttributes() {
    SDL_DisplayMode mode;
    bool deep = SDL_GetDesktopDisplayMode(0, &mode) != 0 || SDL_BITSPERPIXEL(mode.format) >= 24;
    if (deep) {
        DEBUG_LOG(kSource, 163, L"SDL2.0Application: Display is 32bit.");
        request(kDeepColourRequests);
    } else {
        DEBUG_LOG(kSource, 153, L"SDL2.0Application: Display is 16bit.");
        request(kShallowColourRequests);
    }
    request(kBufferRequests);
}

void SDL2_0Application::nameWindowClass() {
    // SDL reads the class from its environment when the video starts; a class the user set stays.
    const std::string& id = gameHooks().desktopId;
    if (id.empty()) return;
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
}

void SDL2_0Application::failStartUp(const std::string& cause) {
    startUpError = cause;
    quit();
}

bool SDL2_0Application::hasVisibleDisplay() {
    // Without an X server SDL falls back to drivers that show nothing; the game would run unseen.
    const char* chosen = SDL_GetCurrentVideoDriver();
    const std::string driver = chosen ? chosen : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        DEBUG_LOG(kSource, 146, L"SDL2.0Application: No display found; SDL chose the video driver " << driver);
        failStartUp("no display found (is DISPLAY set?)");
        return false;
    }
    return true;
}

void SDL2_0Application::openJoysticks() {
    SDL_JoystickEventState(SDL_ENABLE);
    SDL_GameControllerEventState(SDL_ENABLE);
    // SDL's own mappings, plus the player's file in the community format when there is one.
    const FilePath mappings =
        FilePath::getApplicationDataDirectory().append(gameHooks().title).append(L"gamecontrollerdb.txt");
    if (mappings.exists()) {
        const SDL2_0Pads::MappingsRead read = SDL2_0Pads::addMappings(mappings);
        if (!read.readable) {
            DEBUG_LOG(kSource, 247,
                      L"SDL2.0Application: Could not read pad mappings from " << mappings.getPath() << L": "
                                                                              << read.reason);
        } else {
            DEBUG_LOG(kSource, 247,
                      L"SDL2.0Application: " << read.added + read.replaced << L" pad mappings applied from "
                                             << mappings.getPath() << L" (" << read.added << L" new, " << read.replaced
                                             << L" replacing SDL's own or an earlier line; " << read.refused
                                             << L" refused, " << read.otherSystems << L" for other systems)");
        }
    }
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) padAdded(i);
    DEBUG_LOG(kSource, 250, L"SDL2.0Application: Initialised " << static_cast<int>(pads.count()) << L" joysticks.");
}

void SDL2_0Application::padAdded(int deviceIndex) {
    const SDL2_0Pads::Pad* pad = pads.open(deviceIndex, globalData.get());
    if (!pad) return;
    const int slot = pad->slot;
    const std::wstring name = pad->name;
    DEBUG_LOG(kSource, 262,
              L"SDL2.0Application: " << (pad->controller ? L"Pad \"" : L"Joystick \"") << name << L"\" is Joy" << slot);
    if (currentState) currentState->padConnected(slot, name);
}

void SDL2_0Application::padRemoved(SDL_JoystickID instance) {
    SDL2_0Pads::Pad closed;
    if (!pads.close(instance, closed)) return;
    DEBUG_LOG(kSource, 271, L"SDL2.0Application: \"" << closed.name << L"\" (Joy" << closed.slot << L") removed");
    // A pad that takes this slot later starts from a centred d-pad.
    std::erase_if(hatValues, [&](const auto& entry) { return entry.first.first == closed.slot; });
    if (globalData) globalData->padDisconnected(closed.slot);
    if (currentState) currentState->padDisconnected(closed.slot, closed.name);
}

void SDL2_0Application::stopAudio() {
    if (audioDevice) audioDevice->stop();
}

void SDL2_0Application::setUpAudio() {
    if (audioApiName == L"SDL") {
        audioDevice = std::make_shared<SDL2_0AudioDevice>();
        DEBUG_LOG(kSource, 258, L"SDL2.0Application: Using SDL2.0AudioDevice for sound");
    } else {
        audioDevice = std::make_shared<PortAudioDevice>();
        DEBUG_LOG(kSource, 264, L"SDL2.0Application: Using PortAudioDevice for sound");
    }
    audioDevice->setApi(audioApiName);
    audioDevice->setCallback(this);

    sounder = settings.createSounder();
    if (sounder) {
        sounder->setNumChannels(audioDevice->getNumInputChannels(), audioDevice->getNumOutputChannels());
        sounder->setSampleRate(audioDevice->getSampleRate());
        sounder->setMuted(muted); // "--mute": the mixer writes silence
    }
    DEBUG_LOG(kSource, 275, L"SDL2.0Application: Sounder initialised.");

    if (muted) {
        // Silence needs no device: one that cannot open (or a busy one) must not matter.
        DEBUG_LOG(kSource, 278, L"SDL2.0Application: Muted: no audio device opened.");
    } else if (audioApiName == L"SDL" && !SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DEBUG_LOG(kSource, 280,
                  L"SDL2.0Application: Could not start audio device. SDL audio failed: " << std::string(SDL_GetError())
                                                                                         << L"; the game runs silent.");
    } else if (audioDevice->start()) {
        DEBUG_LOG(kSource, 283, L"SDL2.0Application: Audio device started.");
    } else {
        DEBUG_LOG(kSource, 280, L"SDL2.0Application: Could not start audio device.");
    }
    // A device learns its real format only when it opens (PortAudio falls back to 48000 Hz where 44100 is
    // refused): the mixer converts every sound to that rate.
    if (sounder) {
        sounder->setNumChannels(audioDevice->getNumInputChannels(), audioDevice->getNumOutputChannels());
        sounder->setSampleRate(audioDevice->getSampleRate());
    }
    DEBUG_LOG(kSource, 293,
              L"SDL2.0Application: Audio device num channels: " << audioDevice->getNumInputChannels() << L"(in) "
                                                                << audioDevice->getNumOutputChannels() << L"(out)");
    DEBUG_LOG(kSource, 294, L"SDL2.0Application: Audio device samplerate: " << audioDevice->getSampleRate());
}

void SDL2_0Application::processAudio(float* inputs, float* outputs, unsigned long frameCount) {
    if (sounder) sounder->process(inputs, outputs, frameCount);
}

void SDL2_0Application::setAudioDevice(AudioDevice* device) {
    stopAudio();
    audioDevice.reset(device);
    if (audioDevice) audioDevice->setCallback(this);
}

void SDL2_0Application::run() {
    DEBUG_LOG(kSource, 332, L"SDL2.0Application: Event loop started.");
    while (!quitRequested) runOnce();
    DEBUG_LOG(kSource, 507, L"SDL2.0Application: Event loop finished.");
}

void SDL2_0Application::runOnce() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);

    clock.beginFrame(SDL_GetTicks());
    while (currentState && clock.takeStep()) {
        if (updatedGeneration == stateGeneration) {
            currentState->update();
            continue;
        }
        // A state's first update is logged once it is over: a script waiting for it knows that whatever
        // the state does at once (a replay starts the match in its first update) has been done.
        updatedGeneration = stateGeneration;
        const std::wstring name = currentState->getName();
        currentState->update();
        DEBUG_LOG(kSource, 349, L"SDL2_0Application: First update of " << name << L" done.");
    }

    if (drawer) {
        drawer->beginFrame();
        // A state that switches itself away here is destroyed inside its own call and returns at once.
        if (currentState) currentState->draw(*drawer, clock.interpolation());
        drawNotice();
        drawer->endFrame();
        if (screenshotRequested) saveScreenshot();
    }
    if (window) SDL_GL_SwapWindow(window);
    if (currentState && shownGeneration != stateGeneration) logFirstFrame();
    if (noticeGone) {
        // A script comparing the screen with a screenshot waits for this: the notice is never in the file.
        noticeGone = false;
        DEBUG_LOG(kSource, 440, L"SDL2.0Application: Notice gone from the screen.");
    }
    if (vsyncRefused) paceWithoutVsync();
}

void SDL2_0Application::logFirstFrame() {
    shownGeneration = stateGeneration;
    // In Unix time, so that a script can measure from the moment it started the program.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    DEBUG_LOG(kSource, 389,
              L"SDL2_0Application: First frame of " << currentState->getName() << L" shown at " << now / 1000 << L"."
                                                    << std::setw(3) << std::setfill(L'0') << now % 1000
                                                    << std::setfill(L' ') << L" s");
}

void SDL2_0Application::paceWithoutVsync() {
    // Without vertical sync nothing paces the loop: rest until a 60 Hz frame is over
    // instead of drawing thousands of frames a second.
    const Uint32 frameMs = 16;
    Uint32 now = SDL_GetTicks();
    Uint32 spent = now - frameStartTicks;
    if (spent < frameMs) SDL_Delay(frameMs - spent);
    frameStartTicks = SDL_GetTicks();
}

void SDL2_0Application::toggleFullScreen() {
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        DEBUG_LOG(kSource, 600, L"SDL2.0Application: Could not switch full screen: " << SDL_GetError());
        return;
    }
    DEBUG_LOG(kSource, 603, L"SDL2.0Application: Full screen " << (full ? L"off" : L"on"));
    windowSizeChanged();
}

void SDL2_0Application::windowSizeChanged() {
    if (!window || !drawer) return;
    int newWidth = 0;
    int newHeight = 0;
    SDL_GL_GetDrawableSize(window, &newWidth, &newHeight);
    const float* shown = drawer->getWindowSize();
    if (newWidth <= 0 || newHeight <= 0 ||
        (newWidth == static_cast<int>(shown[0]) && newHeight == static_cast<int>(shown[1])))
        return;
    drawer->windowResized(newWidth, newHeight);
    const float* area = drawer->getDrawingAreaSize();
    const drawing::Fit fit = drawing::fitDrawingArea(newWidth, newHeight, static_cast<int>(area[0]),
                                                     static_cast<int>(area[1]), Drawer::KeepRatio);
    shownWidth = fit.viewport.width;
    shownHeight = fit.viewport.height;
    shownX = fit.viewport.x;
    shownY = static_cast<float>(newHeight) - fit.viewport.y - fit.viewport.height;
}

void SDL2_0Application::saveScreenshot() {
    screenshotRequested = false;
    const FilePath pictures = picturesDirectory();
    if (pictures.empty()) {
        DEBUG_LOG(kSource, 628, L"SDL2.0Application: No pictures folder for the screenshot.");
        return;
    }
    std::vector<uint8_t> pixels;
    drawer->captureScreen(pixels);
    const float* size = drawer->getWindowSize();
    const FilePath file = screenshot::nextFileName(pictures, gameHooks().title, std::time(nullptr));
    if (!screenshot::savePng(file, pixels, static_cast<int>(size[0]), static_cast<int>(size[1]))) {
        notice = L"SCREENSHOT NOT SAVED";
    } else {
        // The file's own name: the folder is where the player keeps pictures anyway.
        const std::wstring& path = file.getPath();
        const size_t slash = path.find_last_of(L"\\/");
        notice = L"SAVED " + (slash == std::wstring::npos ? path : path.substr(slash + 1));
    }
    // Shown after this frame, so the notice is never in the picture itself.
    noticeUntil = SDL_GetTicks() + 2000;
}

void SDL2_0Application::drawNotice() {
    if (notice.empty()) return;
    if (SDL_TICKS_PASSED(SDL_GetTicks(), noticeUntil) || gameHooks().noticeFont.empty()) {
        notice.clear();
        noticeGone = true;
        return;
    }
    const float* area = drawer->getDrawingAreaSize();
    const float width = 720.0f;
    const TwoFloats at{(area[0] - width) * 0.5f, area[1] - 84.0f};
    drawer->fillRect(at, {width, 40.0f}, {0.0f, 0.0f, 0.0f}, 0.7f);
    drawer->drawText(notice, gameHooks().noticeFont, {at.x, at.y + 31.0f}, width, 1, 0.85f, {1.0f, 1.0f, 1.0f}, 1.0f);
}

void SDL2_0Application::quit() {
    quitRequested = true;
    DEBUG_LOG(kSource, 514, L"SDL2.0Application: quit() called.");
}

void SDL2_0Application::warpMouse(const TwoFloats& position) {
    if (!window || !drawer) return;
    const float* windowSize = drawer->getWindowSize();
    const float* area = drawer->getDrawingAreaSize();
    SDL_WarpMouseInWindow(window, static_cast<int>(position.x * windowSize[0] / area[0]),
                          static_cast<int>(position.y * windowSize[1] / area[1]));
}

void SDL2_0Application::setMouseGrab(bool grab) {
    if (window) SDL_SetWindowGrab(window, grab ? SDL_TRUE : SDL_FALSE);
}

void SDL2_0Application::changeState(const std::wstring& requested) {
    std::wstring name = requested == L"-start state-" ? startStateName : requested;
    auto found = stateCreators.find(name);
    if (found == stateCreators.end()) {
        DEBUG_LOG(kSource, 565, L"SDL2_0Application: Could not find a GameStateCreator for " << name);
        return;
    }
    currentState.reset(); // the old state goes before the new one exists
    ++stateGeneration;
    // Whatever the old state pointed at, the new one starts with the arrow.
    MouseCursor::instance().setHand(false);
    MouseCursor::instance().setGrabbing(false);
    currentState = found->second->create(this, sounder);
    DEBUG_LOG(kSource, 559, L"SDL2_0Application: New state created: " << name);
    clock.resetSmoothing();
}

void SDL2_0Application::addGameStateCreator(const std::wstring& name, GameStateCreatorBase* creator,
                                            bool isStartState) {
    stateCreators.emplace(name, creator);
    if (isStartState) startStateName = name;
}

unsigned int SDL2_0Application::getTicks() {
    return SDL_GetTicks();
}
