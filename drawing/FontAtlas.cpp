/*
 * Holds the font helpers shared by atlas builders. takePixels hands the coverage buffer over to
 * the drawer. fontAtlasSizeForCell sizes the square grid. findFontFile reduces a name to its bare
 * font name and tries each folder in turn, then falls back to the text as a path.
 */
#include "drawing/FontAtlas.h"

#include "drawing/DrawingMath.h"
#include "helper/DataFolders.h"

namespace {
// Ten cells a side hold the 97 preloaded characters (trunc(sqrt(99)) + 1).
const int kCellsPerSide = 10;

// Only these four spellings are stripped: "Font.Ttf" keeps its extension, and "My.Font" stays as
// it is.
std::wstring fontNameOf(const std::wstring& text) {
    std::wstring name = FilePath(text).getFileName();
    size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos) {
        std::wstring extension = name.substr(dot);
        if (extension == L".ttf" || extension == L".otf" || extension == L".TTF" || extension == L".OTF")
            name.resize(dot);
    }
    return name;
}
} // namespace

// The caller now owns the array and frees it with delete[]; clearing data and dataSize stops any
// further use through the atlas.
uint8_t* FontAtlas::takePixels() {
    data = nullptr;
    dataSize = 0;
    return pixels.release();
}

int fontAtlasSizeForCell(int cellSize) {
    // A 20-pixel cell gives 200, padded to 256.
    return drawing::nextPowerOfTwo(kCellsPerSide * cellSize);
}

std::wstring findFontFile(const std::wstring& name, const std::vector<FilePath>& systemFolders,
                          const FilePath& programFontFolder) {
    std::wstring fontName = fontNameOf(name);
    if (!fontName.empty()) {
        // Every folder is tried for ".ttf" before any folder is tried for ".otf".
        for (const wchar_t* extension : {L".ttf", L".otf"}) {
            for (const FilePath& folder : systemFolders) {
                FilePath candidate = folder.append(fontName + extension);
                if (candidate.exists() && !candidate.isDirectory()) return candidate.getPath();
            }
            FilePath candidate = programFontFolder.append(fontName + extension);
            if (!programFontFolder.empty() && candidate.exists() && !candidate.isDirectory())
                return candidate.getPath();
        }
    }
    // Reached when nothing matched or the name reduced to nothing; an existing file named by the
    // text is returned unchanged.
    FilePath given(name);
    if (given.exists() && !given.isDirectory()) return name;
    return std::wstring();
}

std::wstring findFontFile(const std::wstring& name) {
    return findFontFile(name, FilePath::getFontDirectories(), programDataDirectory().append(L"fonts"));
}
