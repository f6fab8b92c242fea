/*
 * Holds the process-wide thread and lock creators in file-scope pointers. The constructor asks the
 * thread creator for a back end, and start passes the static entry function with this object. The
 * destructor waits for the body, then drops the back end.
 */
#include "helper/Thread.h"

#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"helper/Thread.cpp";
BackendThread::Creator* threadCreator = nullptr;
BackendCritSec::Creator* lockCreator = nullptr;
} // namespace

void Thread::addBackendCreator(BackendThread::Creator* creator) {
    if (threadCreator) {
        DEBUG_LOG(kSource, 81, L"Thread: Trying to add multiple BackendThread::Creators!");
        return;
    }
    threadCreator = creator;
}

void Thread::sleep(unsigned int milliseconds) {
    if (threadCreator) threadCreator->sleep(milliseconds);
}

// A Thread built before addBackendCreator gets no back end, so its start returns false.
Thread::Thread(std::string threadName) : name(std::move(threadName)) {
    if (threadCreator) backend = threadCreator->create();
}

Thread::~Thread() {
    waitToFinish();
}

void Thread::waitToFinish() {
    if (!backend) return;
    backend->waitToFinish();
    // Dropping the back end makes a second call, such as the destructor's after an owner's own
    // call, return at once.
    backend.reset();
}

bool Thread::start() {
    if (!backend) {
        DEBUG_LOG(kSource, 54, L"Thread: No backend thread implementation exists!");
        return false;
    }
    return backend->start(&Thread::entry, name, this);
}

int Thread::entry(void* data) {
    return static_cast<Thread*>(data)->run() ? 1 : 0;
}

void BackendCritSec::setCreator(Creator* creator) {
    lockCreator = creator;
}
BackendCritSec::Creator* BackendCritSec::getCreator() {
    return lockCreator;
}
