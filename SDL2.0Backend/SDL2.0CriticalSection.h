/*
 * Declares the semaphore lock and its creator, which hands out each new lock as a shared pointer.
 */
#pragma once

#include <SDL.h>

#include "helper/Thread.h"

/// A lock on an SDL semaphore of count 1.
class SDL2_0CriticalSection : public BackendCritSec {
public:
    class SDL2_0Creator : public BackendCritSec::Creator {
    public:
        std::shared_ptr<BackendCritSec> create() override;
    };

    SDL2_0CriticalSection();
    ~SDL2_0CriticalSection() override;
    bool enter() override;
    void leave() override;

private:
    SDL_sem* semaphore = nullptr;
};
