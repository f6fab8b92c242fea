#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <mutex>

/// The process-wide FreeType library: initialised on first use, released at exit.
/// A face is used by one thread at a time; faces are opened and closed under facesLock()
/// whenever another thread may be opening one too.
class FreetypeSingleton {
public:
    /// The library, or null when FreeType could not be initialised.
    static FT_Library getLibrary();
    /// The library with a share in its lifetime: a face holds one so that the library, whose
    /// static owner may go first at exit, is released only after the last face is done.
    static std::shared_ptr<FT_LibraryRec_> share();
    /// The lock around opening and closing faces: the library itself is not safe for two threads at once.
    static std::mutex& facesLock();

private:
    FreetypeSingleton();
    std::shared_ptr<FT_LibraryRec_> library;
};
