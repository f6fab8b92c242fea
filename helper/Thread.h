#pragma once

#include <memory>
#include <string>

/// A platform thread behind the Thread front end.
class BackendThread {
public:
    /// Makes back-end threads and provides the sleep service.
    class Creator {
    public:
        virtual ~Creator() = default;
        virtual std::shared_ptr<BackendThread> create() = 0;
        /// Blocks the calling thread.
        virtual void sleep(unsigned int milliseconds) = 0;
    };

    virtual ~BackendThread() = default;
    /// Runs entryFunction(data) on a new thread; returns whether one is running.
    virtual bool start(int (*entryFunction)(void*), const std::string& name, void* data) = 0;
    /// Waits until the thread has ended.
    virtual void waitToFinish() = 0;
};

/// Base of classes that own a thread: run() is the body. Tell the body to stop
/// before destroying the object, since the destructor waits for it.
class Thread {
public:
    /// Registers the thread back end; the first registration stays.
    static void addBackendCreator(BackendThread::Creator* creator);
    /// Forwards to the back end's sleep; nothing without a back end.
    static void sleep(unsigned int milliseconds);

    explicit Thread(std::string name);
    virtual ~Thread();
    /// The thread body; its result becomes the thread's exit code (1 for true).
    virtual bool run() = 0;
    /// Starts the body on its own thread; false when no thread could be started.
    bool start();

protected:
    /// Waits for the body to end; owners whose body reads their own members call this
    /// in their destructor, before those members go.
    void waitToFinish();

private:
    static int entry(void* data);
    std::string name;
    std::shared_ptr<BackendThread> backend;
};

/// A lock behind a platform back end. Nothing in the program takes one today.
class BackendCritSec {
public:
    class Creator {
    public:
        virtual ~Creator() = default;
        virtual std::shared_ptr<BackendCritSec> create() = 0;
    };
    /// Sets the process-wide lock creator (the last one set stays).
    static void setCreator(Creator* creator);
    static Creator* getCreator();

    virtual ~BackendCritSec() = default;
    /// Blocks until held; false when the lock is unusable.
    virtual bool enter() = 0;
    virtual void leave() = 0;
};
