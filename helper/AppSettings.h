#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "helper/CmdLineParams.h"

class Application;
class Drawer;
class GlobalData;
class KeyManager;
class Sounder;

/// The object through which the game configures the application: its parameter
/// values, the drawing area, and the four set-up operations it hands over as hooks (helper/GameHooks.h).
class AppSettings : public CmdLineCallback {
public:
    /// Keeps the first value given for each key.
    void handleParam(const CmdLineParam& param, const std::wstring& value) override;
    bool hasValue(const std::wstring& key) const { return values.count(key) != 0; }
    /// The stored value, or empty.
    std::wstring getValue(const std::wstring& key) const;

    /// The game registers its parameter, states and default keys (before parsing).
    void initialise(CmdLineParams& params, Application& application, KeyManager& keyManager);
    std::shared_ptr<GlobalData> createGlobalData();
    /// The renderer the program picks for the "--drawer" value; none without hooks.
    std::shared_ptr<Drawer> createDrawer(const std::wstring& drawerName);
    std::shared_ptr<Sounder> createSounder();

    std::map<std::wstring, std::wstring> values;
    int drawingWidth = 1280;
    int drawingHeight = 720;
    int scaleMode = 0;
    std::array<float, 12> loadingScreenValues = {0, 0, 0, 1, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0};
    bool grabMouse = false;
};
