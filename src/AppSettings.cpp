#include "helper/AppSettings.h"

#include "helper/Application.h"
#include "DefaultKeys.h"
#include "RumblorGlobalData.h"

void AppSettings::initialise(CmdLineParams& params, Application& application, KeyManager& keyManager) {
    (void)application;
    params.addParam(L"oscOutput", L"--oscOutput", L"-oo", true, L"-1", this);
    drawingWidth = 1280;
    drawingHeight = 720;
    scaleMode = 1;
    bindDefaultKeys(keyManager);
}

std::shared_ptr<GlobalData> AppSettings::createGlobalData() { return std::make_shared<RumblorGlobalData>(); }

std::shared_ptr<Drawer> AppSettings::createDrawer(const std::wstring& drawerName) {
    (void)drawerName;
    return nullptr;
}

std::shared_ptr<Sounder> AppSettings::createSounder() { return nullptr; }
