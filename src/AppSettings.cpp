#include "helper/AppSettings.h"

#include <cstdio>

#include "helper/UTF8File.h"

#include "drawing/GLESDrawer.h"
#include "drawing/GLImmediateDrawer.h"
#include "helper/Application.h"
#include "helper/DebugLog.h"
#include "src/DefaultKeys.h"
#include "helper/GameState.h"
#include "sound/GenericFileSounder.h"
#include "src/options/OptionsScreen.h"
#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"

namespace {
GameStateCreator<OptionsScreen> optionsScreenCreator;
GameStateCreator<GamePlayState> gamePlayStateCreator;
} // namespace

void AppSettings::initialise(CmdLineParams& params, Application& application, KeyManager& keyManager) {
    params.addParam(L"oscOutput", L"--oscOutput", L"-oo", true, L"-1", this);
    // Watching a replay is asked for each time; it is never remembered in "config.txt".
    params.addParam(L"replay", L"--replay", L"-rp", true, L"", this, false);
    this->keyManager = &keyManager;
    drawingWidth = 1280;
    drawingHeight = 720;
    scaleMode = 1;
    application.addGameStateCreator(L"OptionsScreen", &optionsScreenCreator, true);
    application.addGameStateCreator(L"GamePlayState", &gamePlayStateCreator, false);
    bindDefaultKeys(keyManager);
}

std::shared_ptr<GlobalData> AppSettings::createGlobalData() {
    auto data = std::make_shared<RumblorGlobalData>();
    if (keyManager) data->seats.learnKeyboardLayouts(*keyManager);
    data->replayPath = Replay::lastMatchPath();
    if (hasValue(L"replay")) {
        auto replay = std::make_shared<Replay>();
        std::wstring error;
        const FilePath file(getValue(L"replay"));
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

std::shared_ptr<Drawer> AppSettings::createDrawer(const std::wstring& drawerName) {
    if (drawerName == L"GLImmediateDrawer") {
        return std::make_shared<GLImmediateDrawer>();
    }
    // Any other name, the empty one and the "0" of "config.txt" included, asks for the shader renderer.
    if (GLESDrawer::isSupported()) {
        return std::make_shared<GLESDrawer>();
    }
    DEBUG_LOG(L"src/AppSettings.cpp", 143, L"GLESDrawer not supported. Falling back to GLImmediateDrawer");
    return std::make_shared<GLImmediateDrawer>();
}

std::shared_ptr<Sounder> AppSettings::createSounder() {
    return std::make_shared<GenericFileSounder>();
}
