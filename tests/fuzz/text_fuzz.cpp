// Text layout on the game's real font: any characters, widths, scales and alignments, with
// missing characters rendered into the atlas as the drawers do.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <memory>

#include "drawing/FreetypeFontAtlas.h"
#include "drawing/TextLayout.h"

namespace {
struct AtlasGrower : TextLayout::MissingGlyphCallback {
    GlyphMap::iterator glyphFor(wchar_t character, FontEntry& font, const std::wstring&) override {
        MissingGlyph glyph = font.atlas->loadMissingGlyph(character, font.glyphs);
        if (!glyph.entry) return font.glyphs.end();
        return font.glyphs.find(character);
    }
};

std::unique_ptr<FontEntry> freshFont() {
    auto font = std::make_unique<FontEntry>();
    font->atlas = std::make_shared<FreetypeFontAtlas>(L"" RUMBLOR_FUZZ_FONT, 24.0f, font->glyphs, L"Fuzz");
    return font;
}
std::unique_ptr<FontEntry> font;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Grown glyph pages stay with the atlas: start afresh now and then so memory stays bounded.
    if (!font || font->glyphs.size() > 1500) font = freshFont();
    FuzzedDataProvider input(data, size);
    const float maxWidth = input.ConsumeFloatingPointInRange<float>(-100.0f, 4000.0f);
    const float scale = input.ConsumeFloatingPointInRange<float>(0.0f, 8.0f);
    const int alignment = input.ConsumeIntegralInRange(-1, 3);
    std::wstring text;
    while (input.remaining_bytes() >= 2 && text.size() < 512) {
        text.push_back(static_cast<wchar_t>(input.ConsumeIntegralInRange<uint32_t>(1, 0x10FFFF)));
    }
    AtlasGrower grower;
    TextLayout layout;
    layout.layout(text, *font, maxWidth, scale, alignment, L"Fuzz", &grower);
    for (const GlyphPlacement& placement : layout.placements) {
        if (std::isnan(placement.x) || std::isnan(placement.y)) __builtin_trap();
    }
    return 0;
}
