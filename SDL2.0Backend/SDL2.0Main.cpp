/*
 * Runs a program on the SDL back end from start to exit: it registers the SDL thread and lock
 * creators, converts the command line to wide strings, and initialises the application. The
 * application then either reports its start-up error on stderr, giving status 1, or runs until it
 * quits, giving 0.
 */
#include "SDL2.0Backend/SDL2.0Main.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0Application.h"
#include "SDL2.0Backend/SDL2.0CriticalSection.h"
#include "SDL2.0Backend/SDL2.0Thread.h"
#include "helper/DebugLog.h"
#include "helper/GameHooks.h"

namespace {
const wchar_t* const kSource = L"SDL2.0Backend/SDL2.0Main.cpp";
// Never destroyed: a thread still sleeping through the thread creator when the process
// exits abnormally must not find it gone.
SDL2_0Thread::SDL2_0Creator& threadCreator = *new SDL2_0Thread::SDL2_0Creator;
SDL2_0CriticalSection::SDL2_0Creator& lockCreator = *new SDL2_0CriticalSection::SDL2_0Creator;
} // namespace

int runSDL2_0Application(int argc, char* argv[], GameHooks hooks) {
    installGameHooks(std::move(hooks));
    // The creators are registered before the application is built, so threads and locks made while
    // building it use them.
    Thread::addBackendCreator(&threadCreator);
    BackendCritSec::setCreator(&lockCreator);
    DEBUG_LOG(kSource, 52, L"SDL2.0Main: App started.");

    auto application = std::make_unique<SDL2_0Application>();
    auto arguments = std::make_unique<std::vector<std::wstring>>();
    for (int i = 1; i < argc; ++i) {
        std::wstring argument;
        // argv[0], the program path, is skipped; a null entry becomes an empty argument.
        UTF8File::charToWstring(argv[i] ? std::string(argv[i]) : std::string(), argument);
        arguments->push_back(argument);
    }
    auto params = std::make_unique<CmdLineParams>(*arguments);
    DEBUG_LOG(kSource, 69, L"SDL2.0Main: CmdLineParams initialised.");

    application->initialise(*params);
    DEBUG_LOG(kSource, 73, L"SDL2.0Main: Application initialised.");

    const std::string failure = application->getStartUpError();
    if (!failure.empty()) {
        // A packager's script or a desktop launcher sees the status; a person reads the line.
        std::string title;
        // Without a program title the error line starts with "Error".
        if (!gameHooks().title.empty()) UTF8File::wstringToChar(gameHooks().title, title);
        std::fprintf(stderr, "%s: %s\n", title.empty() ? "Error" : title.c_str(), failure.c_str());
        application.reset();
        return 1;
    }

    application->run();
    DEBUG_LOG(kSource, 77, L"SDL2.0Main: Quitting.");

    // params is released before arguments, the vector it was built from, and both before the
    // application.
    params.reset();
    arguments.reset();
    application.reset();
    return 0;
}
