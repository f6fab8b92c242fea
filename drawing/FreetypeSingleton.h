#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

/// The process-wide FreeType library: initialised on first use, released at exit.
/// Main thread only; the first use takes no lock.
class FreetypeSingleton {
public:
    /// The library, or null when FreeType could not be initialised.
    static FT_Library getLibrary();
    /// The library with a share in its lifetime: a face holds one so that the library, whose
    /// static owner may go first at exit, is released only after the last face is done.
    static std::shared_ptr<FT_LibraryRec_> share();

private:
    FreetypeSingleton();
    std::shared_ptr<FT_LibraryRec_> library;
};
