/*
 * Builds one font's glyph atlas with FreeType. The constructor measures the preloaded characters
 * to size a square grid of cells. It then renders them into a coverage picture of one byte a pixel
 * and records an atlas entry and a Glyph for each character the font has. loadMissingGlyph later
 * places one more character after the last used cell and asks for a new page when the picture is
 * full. nextX, nextY and cellHeight carry this placement state from the constructor into each
 * later call.
 */
#include "drawing/FreetypeFontAtlas.h"

#include <algorithm>
#include <cstring>

#include "drawing/FreetypeSingleton.h"
#include "drawing/GlyphBitmap.h"
#include "helper/DebugLog.h"
#include "helper/UTF8File.h"

namespace {
const wchar_t* const kSource = L"drawing/FreetypeFontAtlas.cpp";
const float kFixedPointOne = 64.0f; // FreeType metrics are 26.6 fixed point

std::vector<wchar_t> makePreloadedCharacters() {
    // Printable ASCII, with the two Latin-1 characters the game's texts use after '#'.
    std::vector<wchar_t> characters = {L' ', L'!', L'"', L'#', 0x00C2, 0x00A3};
    // This adds every character from '$' to '~' after the six listed ones.
    for (wchar_t c = L'$'; c <= L'~'; ++c) characters.push_back(c);
    return characters;
}

// Division truncates toward zero, so 928 (14.5 pixels) gives 14.
long wholePixels(FT_Pos value) {
    return static_cast<long>(value / 64);
}
} // namespace

// The shared default creator, used when a drawer is given no other.
FreetypeFontAtlas::Creator FreetypeFontAtlas::creator;

std::shared_ptr<FontAtlas> FreetypeFontAtlas::Creator::create(const std::wstring& path, float size, GlyphMap& glyphs,
                                                              const std::wstring& fontName) {
    return std::make_shared<FreetypeFontAtlas>(path, size, glyphs, fontName);
}

const std::vector<wchar_t>& FreetypeFontAtlas::preloadedCharacters() {
    // Built once, on first use, and shared by all atlases.
    static const std::vector<wchar_t> characters = makePreloadedCharacters();
    return characters;
}

FreetypeFontAtlas::FreetypeFontAtlas(const std::wstring& path, float size, GlyphMap& glyphs,
                                     const std::wstring& fontName)
    : fontName(fontName) {
    DEBUG_LOG(kSource, 51, L"FreetypeFontAtlas: Initialising atlas for " << path);
    library = FreetypeSingleton::share();
    // Each early return leaves no entries and adds no glyphs, which is the failure sign the
    // Creator describes.
    if (!library) return;
    std::string utf8Path;
    if (!path.empty()) UTF8File::wstringToChar(path, utf8Path);
    FT_Face opened = nullptr;
    FT_Error error = FT_New_Face(library.get(), utf8Path.c_str(), 0, &opened);
    if (error == FT_Err_Unknown_File_Format) {
        DEBUG_LOG(kSource, 60, L"FreetypeFontAtlas: " << path << L" is of an unknown format.");
        return;
    }
    if (error) {
        DEBUG_LOG(kSource, 65, L"FreetypeFontAtlas: Error loading font face: " << path << L"; error code = " << error);
        return;
    }
    face = opened;
    DEBUG_LOG(kSource, 69, L"FreetypeFontAtlas: Loaded font face.");

    // 26.6 fixed point: size 12 becomes 768.
    FT_F26Dot6 charSize = static_cast<FT_F26Dot6>(size * kFixedPointOne);
    error = FT_Set_Char_Size(face, 0, charSize, 0, 0);
    if (error) {
        DEBUG_LOG(kSource, 75, L"FreetypeFontAtlas: Error setting char size: " << error);
        return;
    }
    DEBUG_LOG(kSource, 78, L"FreetypeFontAtlas: Character size set to " << charSize);

    const std::vector<wchar_t>& characters = preloadedCharacters();
    // First pass: loads each character without rendering it, only to find the widest advance or
    // width and the tallest height.
    long cellWidth = 0;
    for (wchar_t c : characters) {
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) == 0) continue; // the font lacks it
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT)) {
            DEBUG_LOG(kSource, 85, L"FreetypeFontAtlas: Could not load char: " << c);
            continue;
        }
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        // The cell holds the wider of ink width and advance, plus one pixel.
        cellWidth = std::max(cellWidth, wholePixels(std::max(metrics.width, metrics.horiAdvance)) + 1);
        // A 14.5-pixel height gives cellHeight 15 when that is larger than the current value.
        if (wholePixels(metrics.height) > cellHeight) cellHeight = static_cast<int>(wholePixels(metrics.height)) + 1;
    }

    // Uses the larger of the two cell sides, e.g. width 20 and height 25 give 250, which becomes
    // 256.
    atlasSize = fontAtlasSizeForCell(static_cast<int>(std::max<long>(cellWidth, cellHeight)));
    FilePath file(path);
    DEBUG_LOG(kSource, 96,
              L"FreetypeFontAtlas: Font " << file.getFileName() << L":" << size << L" atlasSize = " << atlasSize);
    if (atlasSize > 1024)
        DEBUG_LOG(kSource, 99,
                  L"FreetypeFontAtlas: Warning: Font atlas dimensions greater than 1024: (" << atlasSize << L")");

    size_t byteCount = static_cast<size_t>(atlasSize) * atlasSize; // one coverage byte a pixel
    pixels = std::make_unique<uint8_t[]>(byteCount);               // zero-filled
    std::wstring atlasName = file.getFileNameWithoutExtension();
    float side = static_cast<float>(atlasSize);
    // Cells fill left to right from the top-left, with rows cellHeight apart.
    int x = 0;
    int y = 0;
    for (wchar_t c : characters) {
        // A character the font lacks maps to glyph 0, the empty box: it is skipped, not drawn.
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) == 0) continue;
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER)) {
            DEBUG_LOG(kSource, 110, L"FreetypeFontAtlas: Could not load char: " << c);
            continue;
        }
        copyGlyphBitmap(face->glyph->bitmap, pixels.get(), atlasSize, atlasSize, x, y);
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        // Positions and sizes are fractions of the side: x = 40 in a 256 atlas gives 0.15625. The
        // size is the glyph's ink, not its cell.
        entries.push_back({fontName + c, atlasName, x / side, y / side, metrics.width / kFixedPointOne / side,
                           metrics.height / kFixedPointOne / side});
        glyphs[c] = makeGlyph(c);
        x += static_cast<int>(cellWidth);
        // The row wraps as soon as the next cell would reach the edge: with side 256 and cell 20,
        // x = 240 wraps because 260 ≥ 256.
        if (x + cellWidth >= atlasSize) {
            x = 0;
            y += cellHeight;
        }
    }
    // These mark where loadMissingGlyph continues: nextX is the end of the last used cell.
    nextX = static_cast<float>(x);
    nextY = static_cast<float>(y);

    // The coverage is exposed through the base class fields until takePixels hands it over.
    data = pixels.get();
    dataSize = static_cast<int>(byteCount);
    numImages = static_cast<int>(entries.size());
    images = entries.data();
    DEBUG_LOG(kSource, 131, L"FreetypeFontAtlas: Atlas initialised.");
}

// The face is set only after FT_New_Face succeeds, so a failed open frees nothing.
FreetypeFontAtlas::~FreetypeFontAtlas() {
    if (face) FT_Done_Face(face);
}

Glyph FreetypeFontAtlas::makeGlyph(wchar_t character) const {
    // Reads the glyph slot that was loaded last, so it must follow FT_Load_Char for the same
    // character.
    const FT_GlyphSlot slot = face->glyph;
    Glyph glyph;
    glyph.imageName = fontName + character;
    glyph.glyphWidth = slot->metrics.width / kFixedPointOne;
    glyph.bearingX = slot->metrics.horiBearingX / kFixedPointOne;
    glyph.advance = slot->metrics.horiAdvance / kFixedPointOne;
    glyph.bearingTop = static_cast<float>(slot->bitmap_top);
    glyph.lineHeight = static_cast<float>(cellHeight);
    return glyph;
}

MissingGlyph FreetypeFontAtlas::loadMissingGlyph(wchar_t character, GlyphMap& glyphs) {
    DEBUG_LOG(kSource, 151, L"FreetypeFontAtlas: Loading missing glyph: " << character);
    MissingGlyph result;
    // Fails, with no entry and no pixels, when construction failed, when the font lacks the
    // character or when rendering fails.
    if (!face || atlasSize <= 0 || FT_Get_Char_Index(face, static_cast<FT_ULong>(character)) == 0 ||
        FT_Load_Char(face, static_cast<FT_ULong>(character), FT_LOAD_RENDER)) {
        DEBUG_LOG(kSource, 154, L"FreetypeFontAtlas: Could not load char: " << character);
        return result;
    }
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    int cellWidth = static_cast<int>(wholePixels(std::max(metrics.width, metrics.horiAdvance))) + 1;
    // A taller glyph grows the cell height for every later placement.
    cellHeight = std::max(cellHeight, static_cast<int>(wholePixels(metrics.height)) + 1);

    // nextX is the end of the last cell. Side 256, nextX 250 and cell 12 give 262, which starts a
    // row: the cell sits at x 0 and nextX becomes 12.
    bool newRow = static_cast<int>(nextX) + cellWidth > atlasSize;
    if (newRow) {
        nextX = static_cast<float>(cellWidth);
        nextY += static_cast<float>(cellHeight);
    } else {
        nextX += static_cast<float>(cellWidth);
    }
    // The row may also run out of height when a taller glyph grew the cells.
    if (static_cast<int>(nextY) + cellHeight > atlasSize) {
        // A new page starts with this glyph in its top-left cell.
        nextX = static_cast<float>(cellWidth);
        nextY = 0.0f;
        result.newTexture = true;
    }
    // The cell starts one cell width before the new nextX.
    int cellX = static_cast<int>(nextX) - cellWidth;
    int cellY = static_cast<int>(nextY);

    // For a new page the buffer is a whole zeroed page with the glyph at its corner. Otherwise it
    // is just the glyph, clipped to what fits before the page edge.
    if (result.newTexture) {
        result.width = result.height = atlasSize;
    } else {
        result.width = std::min(static_cast<int>(wholePixels(metrics.width)), atlasSize - cellX);
        result.height = std::min(static_cast<int>(wholePixels(metrics.height)), atlasSize - cellY);
    }
    result.pixels = std::make_unique<uint8_t[]>(static_cast<size_t>(result.width) * result.height);
    copyGlyphBitmap(face->glyph->bitmap, result.pixels.get(), result.width, result.height, 0, 0);

    float side = static_cast<float>(atlasSize);
    // The entry uses the same fractional coordinates as the preloaded entries, located at the cell
    // just chosen.
    missingEntries.push_back({fontName + character, fontName, cellX / side, cellY / side,
                              metrics.width / kFixedPointOne / side, metrics.height / kFixedPointOne / side});
    result.entry = &missingEntries.back();
    // Recorded only now, once the glyph is known to be placed, so later lookups find it in the
    // map.
    glyphs[character] = makeGlyph(character);
    DEBUG_LOG(kSource, 186, L"FreetypeFontAtlas: Missing glyph loaded.");
    return result;
}
