/*
 * Runs a C-style entry function on an SDL thread and later joins it. The held handle decides
 * whether start creates a thread and whether the destructor waits.
 */
#include "SDL2.0Backend/SDL2.0Thread.h"

#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"SDL2.0Backend/SDL2.0Thread.cpp";
}

std::shared_ptr<BackendThread> SDL2_0Thread::SDL2_0Creator::create() {
    return std::make_shared<SDL2_0Thread>();
}

void SDL2_0Thread::SDL2_0Creator::sleep(unsigned int milliseconds) {
    SDL_Delay(milliseconds);
}

SDL2_0Thread::~SDL2_0Thread() {
    // Destroying a running thread's object blocks until its entry function returns.
    if (thread) waitToFinish();
}

bool SDL2_0Thread::start(int (*entryFunction)(void*), const std::string& name, void* data) {
    // A second start while a thread is held makes nothing new and still reports true.
    if (!thread) {
        thread = SDL_CreateThread(entryFunction, name.c_str(), data);
        if (!thread) DEBUG_LOG(kSource, 57, L"SDL1.2Thread: Could not create thread.");
    }
    return thread != nullptr;
}

void SDL2_0Thread::waitToFinish() {
    if (!thread) {
        DEBUG_LOG(kSource, 72, L"SDL1.2Thread: Calling waitToFinish() on a non-existent thread.");
        return;
    }
    SDL_WaitThread(thread, nullptr);
    // Clearing the handle lets start run again and keeps the destructor from waiting twice.
    thread = nullptr;
}
