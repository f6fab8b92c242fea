#pragma once

#include <functional>
#include <memory>
#include <string>

class AppSettings;
class Application;
class CmdLineParams;
class Drawer;
class GameStateCreatorBase;
class GlobalData;
class KeyManager;
class ResourceStore;
class Sounder;

/// Everything the application layer needs from the program built on it. The layer knows the
/// game only through these: the game fills them in once at start-up (installGameHooks), and a
/// program of its own (a test, a tool) may hand over its own instead.
struct GameHooks {
    /// Window title, help text and the name of the settings folder.
    std::wstring title;
    /// The id of the program's desktop entry (its file name without ".desktop"). It becomes the window's
    /// class, which docks and task bars match against the entry; empty leaves SDL's default.
    std::string desktopId;
    /// The window's icon as PNG bytes; none keeps the system's own.
    const unsigned char* windowIconPng = nullptr;
    int windowIconPngSize = 0;

    /// Registers the program's parameters, states and default keys, before the command line is parsed.
    std::function<void(AppSettings& settings, CmdLineParams& params, Application& application, KeyManager& keys)>
        initialise;
    /// The data all states share.
    std::function<std::shared_ptr<GlobalData>()> createGlobalData;
    /// The renderer asked for by "--drawer" (empty: the program's default).
    std::function<std::shared_ptr<Drawer>(const std::wstring& drawerName)> createDrawer;
    /// The mixer.
    std::function<std::shared_ptr<Sounder>()> createSounder;
    /// Fills a resource store with what the program loads at start-up.
    std::function<void(ResourceStore& store)> declareResources;

    /// The first state, registered under this name and created once everything is set up. Its creator
    /// reads the loading screen's colours from AppSettings if it wants them. Not owned.
    std::wstring firstStateName;
    /// The font the layer writes its own short notices in ("SAVED <file name>" after a screenshot); none
    /// writes none. It must be one of the fonts declareResources loads.
    std::wstring noticeFont;
    GameStateCreatorBase* firstStateCreator = nullptr;
};

/// Hands the program's hooks to the application layer; called once, before the layer is used.
void installGameHooks(GameHooks hooks);
/// The installed hooks (empty ones until installGameHooks).
const GameHooks& gameHooks();
