/*
 * Breaks a text into lines of glyph placements. Each glyph is looked up or made through the
 * callback and placed after the previous one; a finished line is shifted for alignment and
 * appended. When a glyph would pass maxWidth, the line is cut at its last space and the text index
 * is rewound so the cut glyphs are laid out again.
 */
#include "drawing/TextLayout.h"

namespace {
const wchar_t kLineFeed = L'\n';
const wchar_t kSpace = L' ';

float alignmentOffset(int alignment, float maxWidth, float lineWidth) {
    // Example: maxWidth 100 and lineWidth 60 give 20 when centred or 40 when right-aligned.
    if (alignment == TextLayout::Centred) return (maxWidth - lineWidth) * 0.5f;
    if (alignment == TextLayout::Right) return maxWidth - lineWidth;
    return 0.0f;
}
} // namespace

void TextLayout::layout(const std::wstring& text, FontEntry& font, float maxWidth, float scale, int alignment,
                        const std::wstring& fontName, MissingGlyphCallback* callback) {
    placements.clear();
    std::vector<GlyphPlacement> line;
    std::vector<size_t> lineIndices; // where in the text each placement of the line came from
    float lineWidth = 0.0f;
    float lineY = 0.0f;

    auto finishLine = [&]() {
        // The offset needs lineWidth to cover only the glyphs still on the line, which is why a
        // cut subtracts the removed advances before calling this.
        float offset = alignmentOffset(alignment, maxWidth, lineWidth);
        for (GlyphPlacement& placement : line) {
            placement.x += offset;
            placements.push_back(std::move(placement));
        }
        line.clear();
        lineIndices.clear();
    };

    size_t i = 0;
    while (i < text.size()) {
        wchar_t c = text[i];
        GlyphMap::iterator found = font.glyphs.find(c);
        if (found == font.glyphs.end() && c != kLineFeed && callback) found = callback->glyphFor(c, font, fontName);

        if (c == kLineFeed) {
            finishLine();
            // A line feed moves down by the cell height stored in the font's first glyph; an empty
            // font does not move down at all.
            float lineHeight = font.glyphs.empty() ? 0.0f : font.glyphs.begin()->second.lineHeight;
            lineY += scale * lineHeight;
            lineWidth = 0.0f;
            ++i;
            continue;
        }
        if (found == font.glyphs.end()) { // no glyph can be made: no placement, no advance
            ++i;
            continue;
        }
        const Glyph& glyph = found->second;
        // A line always takes at least one glyph, so text narrower than a glyph still ends.
        if (lineWidth + scale * glyph.advance > maxWidth && !line.empty()) {
            size_t keep = line.size();
            for (size_t k = line.size(); k-- > 0;) {
                if (line[k].character == kSpace) {
                    keep = k + 1;
                    break;
                }
            }
            // With no space to break at, the line is cut before its last glyph, which moves to the
            // next line.
            if (keep == line.size() && line[keep - 1].character != kSpace && line.size() > 1) keep = line.size() - 1;
            if (keep < line.size()) {
                // Rewinding the index re-lays the removed glyphs, and then the current one, on the
                // new line.
                i = lineIndices[keep];
                for (size_t k = keep; k < line.size(); ++k) lineWidth -= line[k].advance;
                line.resize(keep);
                lineIndices.resize(keep);
            }
            finishLine();
            lineY += scale * glyph.lineHeight;
            lineWidth = 0.0f;
            continue;
        }
        line.push_back(
            {glyph.imageName, lineWidth + scale * glyph.bearingX, lineY - glyph.bearingTop, scale * glyph.advance, c});
        lineIndices.push_back(i);
        lineWidth += scale * glyph.advance;
        ++i;
    }
    if (!line.empty()) finishLine();
}
