#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

/// The process-wide FreeType library: initialised on first use, released at exit.
/// Main thread only; the first use takes no lock.
class FreetypeSingleton {
public:
    /// The library, or null when FreeType could not be initialised.
    static FT_Library getLibrary();

private:
    FreetypeSingleton();
    ~FreetypeSingleton();
    FT_Library library = nullptr;
};
