/*
 * Backs BackendThread with one SDL thread per object; the nested creator makes unstarted objects
 * and sleeps through SDL.
 */
#pragma once

#include <SDL.h>

#include "helper/Thread.h"

/// Threads on SDL.
class SDL2_0Thread : public BackendThread {
public:
    class SDL2_0Creator : public BackendThread::Creator {
    public:
        std::shared_ptr<BackendThread> create() override;
        void sleep(unsigned int milliseconds) override;
    };

    ~SDL2_0Thread() override;
    bool start(int (*entryFunction)(void*), const std::string& name, void* data) override;
    void waitToFinish() override;

private:
    // Null before start and after waitToFinish has joined the thread.
    SDL_Thread* thread = nullptr;
};
