/*
 * Builds a lock from an SDL semaphore created with count 1: enter waits on it and leave posts it,
 * so one holder passes at a time.
 */
#include "SDL2.0Backend/SDL2.0CriticalSection.h"

#include "helper/DebugLog.h"

std::shared_ptr<BackendCritSec> SDL2_0CriticalSection::SDL2_0Creator::create() {
    return std::make_shared<SDL2_0CriticalSection>();
}

SDL2_0CriticalSection::SDL2_0CriticalSection() : semaphore(SDL_CreateSemaphore(1)) {
    if (!semaphore)
        DEBUG_LOG(L"SDL2.0Backend/SDL2.0CriticalSection.cpp", 36,
                  L"SDL1.2CriticalSection: Could not create semaphore!");
}

SDL2_0CriticalSection::~SDL2_0CriticalSection() {
    if (semaphore) SDL_DestroySemaphore(semaphore);
}

bool SDL2_0CriticalSection::enter() {
    // False when the semaphore was never created or the wait failed.
    return semaphore && SDL_SemWait(semaphore) == 0;
}

void SDL2_0CriticalSection::leave() {
    if (semaphore) SDL_SemPost(semaphore);
}
