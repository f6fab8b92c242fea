#include "drawing/FreetypeSingleton.h"

#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"drawing/FreetypeSingleton.cpp";
}

FreetypeSingleton::FreetypeSingleton() {
    FT_Error error = FT_Init_FreeType(&library);
    if (error) {
        DEBUG_LOG(kSource, 23, L"FreetypeSingleton: Could not initialise library; err code: " << error);
        library = nullptr;
    }
}

FreetypeSingleton::~FreetypeSingleton() {
    if (!library) return;
    FT_Error error = FT_Done_FreeType(library);
    if (error) DEBUG_LOG(kSource, 33, L"FreetypeSingleton: Could not destroy library; err code: " << error);
}

FT_Library FreetypeSingleton::getLibrary() {
    static FreetypeSingleton instance;
    return instance.library;
}
