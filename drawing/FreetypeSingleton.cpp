#include "drawing/FreetypeSingleton.h"

#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"drawing/FreetypeSingleton.cpp";
}

FreetypeSingleton::FreetypeSingleton() {
    FT_Library opened = nullptr;
    FT_Error error = FT_Init_FreeType(&opened);
    if (error) {
        DEBUG_LOG(kSource, 23, L"FreetypeSingleton: Could not initialise library; err code: " << error);
        return;
    }
    library.reset(opened, [](FT_Library done) {
        // No log here: the log itself may be gone when the last share goes at exit.
        FT_Done_FreeType(done);
    });
}

std::shared_ptr<FT_LibraryRec_> FreetypeSingleton::share() {
    static FreetypeSingleton instance;
    return instance.library;
}

FT_Library FreetypeSingleton::getLibrary() {
    return share().get();
}

std::mutex& FreetypeSingleton::facesLock() {
    static std::mutex lock;
    return lock;
}
