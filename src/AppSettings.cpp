#include "src/AppSettings.h"

#include <cstdio>
#include <cstdlib>

#include "helper/UTF8File.h"

#include "SDL2.0Backend/SDL2.0Renderers.h"
#include "drawing/GLESDrawer.h"
#include "drawing/GLImmediateDrawer.h"
#include "helper/AppSettings.h"
#include "helper/Application.h"
#include "helper/DebugLog.h"
#include "helper/GameState.h"
#include "sound/GenericFileSounder.h"
#include "src/DefaultKeys.h"
#include "src/RumblorGlobalData.h"
#include "src/game/ArenaLayout.h"
#include "src/game/GamePlayState.h"
#include "src/images/BuiltInImages.h"
#include "src/options/OptionsFile.h"
#include "src/online/OnlineAddress.h"
#include "src/online/OnlineGame.h"
#include "src/options/OptionsScreen.h"
#include "src/states/LoadingScreen.h"

namespace {
/// The first state: the loading screen in the colours the settings give.
class LoadingScreenCreator : public GameStateCreatorBase {
public:
    std::shared_ptr<GameState> create(Application* application, std::shared_ptr<Sounder> sounder) override {
        auto screen = std::make_shared<LoadingScreen>(application, std::move(sounder));
        screen->setColours(application->getAppSettings().loadingScreenValues);
        return screen;
    }
};

LoadingScreenCreator loadingScreenCreator;
GameStateCreator<OptionsScreen> optionsScreenCreator;
GameStateCreator<GamePlayState> gamePlayStateCreator;

/// "--version": the name and the project's version (passed in by the build), then the program ends before
/// any settings file is written or anything opens.
class VersionPrinter : public CmdLineCallback {
public:
    void handleParam(const CmdLineParam&, const std::wstring&) override {
        std::printf("Rumblor! %s\n", RUMBLOR_VERSION);
        std::fflush(stdout);
        std::exit(0);
    }
};
VersionPrinter versionPrinter;

/// Kept from set-up for the game data, which is made after the command line is parsed.
AppSettings* parsedSettings = nullptr;
KeyManager* boundKeys = nullptr;

void initialise(AppSettings& settings, CmdLineParams& params, Application& application, KeyManager& keyManager) {
    params.addParam(L"oscOutput", L"--oscOutput", L"-oo", true, L"-1", &settings);
    // Watching a replay is asked for each time; it is never remembered in "config.txt".
    params.addParam(L"replay", L"--replay", L"-rp", true, L"", &settings, false);
    params.addParam(L"version", L"--version", L"-version", false, L"", &versionPrinter, false);
    // Online play is asked for each time and kept out of the help, whose text is fixed; the manual page tells of it.
    params.addParam(L"host", L"--host", L"-host", true, L"", &settings, false, false);
    params.addParam(L"join", L"--join", L"-join", true, L"", &settings, false, false);
    params.addParam(L"code", L"--code", L"-code", true, L"", &settings, false, false);
    parsedSettings = &settings;
    boundKeys = &keyManager;
    settings.drawingWidth = arenaLayout::kDrawingWidth;
    settings.drawingHeight = arenaLayout::kDrawingHeight;
    settings.scaleMode = 1;
    application.addGameStateCreator(L"OptionsScreen", &optionsScreenCreator, true);
    application.addGameStateCreator(L"GamePlayState", &gamePlayStateCreator, false);
    bindDefaultKeys(keyManager);
}

void complain(const std::wstring& text) {
    std::string message;
    UTF8File::wstringToChar(L"Rumblor!: " + text, message);
    std::fprintf(stderr, "%s\n", message.c_str());
    DEBUG_LOG(L"src/AppSettings.cpp", __LINE__, L"AppSettings: " << text);
}

/// "--host [PORT]" opens the lobby at once; "--join HOST:PORT --code CODE" knocks at one.
void takeOnlineRequest(RumblorGlobalData& data) {
    if (!parsedSettings) return;
    std::wstring error;
    if (parsedSettings->hasValue(L"host")) {
        std::wstring value = parsedSettings->getValue(L"host");
        // "--host --window": the next argument is another switch, not a port.
        if (!value.empty() && value[0] == L'-') value.clear();
        uint16_t port = 0;
        if (!OnlineAddress::parsePort(value, port)) {
            complain(L"not a port for --host (1..65535): " + value);
            return;
        }
        data.online = OnlineGame::host(port, parsedSettings->getValue(L"code"), error);
    } else if (parsedSettings->hasValue(L"join")) {
        OnlineAddress address;
        if (!OnlineAddress::parse(parsedSettings->getValue(L"join"), address)) {
            complain(L"not an address for --join (HOST:PORT): " + parsedSettings->getValue(L"join"));
            return;
        }
        data.online = OnlineGame::join(address.host, address.port, parsedSettings->getValue(L"code"), error);
        if (data.online) data.recentAddresses.remember(address);
    } else {
        return;
    }
    if (!data.online) {
        complain(error);
        data.onlineNotice = error;
    }
}

/// The game data: seats that know the keyboard layouts, where replays go, and a replay asked for by "--replay".
std::shared_ptr<GlobalData> createGameData() {
    auto data = std::make_shared<RumblorGlobalData>();
    if (boundKeys) data->seats.learnKeyboardLayouts(*boundKeys);
    data->keys = boundKeys;
    // The options chosen last time; the defaults when there are none or they cannot be read.
    OptionsFile::load(OptionsFile::defaultPath(), *data);
    data->replayPath = Replay::lastMatchPath();
    takeOnlineRequest(*data);
    if (parsedSettings && parsedSettings->hasValue(L"replay")) {
        auto replay = std::make_shared<Replay>();
        std::wstring error;
        const FilePath file(parsedSettings->getValue(L"replay"));
        if (Replay::load(file, *replay, error)) {
            data->pendingReplay = replay;
        } else {
            std::string message;
            UTF8File::wstringToChar(L"Rumblor!: cannot play the replay \"" + file.getPath() + L"\": " + error, message);
            std::fprintf(stderr, "%s\n", message.c_str());
            DEBUG_LOG(L"src/AppSettings.cpp", 52, L"AppSettings: Replay refused: " << file.getPath() << L": " << error);
        }
    }
    return data;
}

std::shared_ptr<Drawer> createDrawer(const std::wstring& drawerName) {
    if (drawerName == L"GLImmediateDrawer") {
        return makeSDL2_0ImmediateDrawer();
    }
    // Any other name, the empty one and the "0" of "config.txt" included, asks for the shader renderer.
    if (GLESDrawer::isSupported()) {
        return makeSDL2_0ShaderDrawer();
    }
    DEBUG_LOG(L"src/AppSettings.cpp", 143, L"GLESDrawer not supported. Falling back to GLImmediateDrawer");
    return makeSDL2_0ImmediateDrawer();
}
} // namespace

GameHooks rumblorHooks() {
    GameHooks hooks;
    hooks.title = L"Rumblor!";
    hooks.desktopId = RUMBLOR_DESKTOP_ID;
    hooks.windowIconPng = windowIconPng;
    hooks.windowIconPngSize = windowIconPngSize;
    hooks.initialise = initialise;
    hooks.createGlobalData = createGameData;
    hooks.createDrawer = createDrawer;
    hooks.createSounder = [] { return std::make_shared<GenericFileSounder>(); };
    hooks.declareResources = declareGameResources;
    hooks.firstStateName = L"LoadingScreen";
    hooks.firstStateCreator = &loadingScreenCreator;
    hooks.noticeFont = L"KilledByFont";
    return hooks;
}
