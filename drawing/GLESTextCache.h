#pragma once

#include <map>
#include <vector>

#include <GL/glew.h>

#include "drawing/GlyphPlacement.h"

class TextLayout;

/// Laid-out texts of the shader renderer as ready glyph quads, keyed by the caller's layout.
/// An entry that has not been drawn for `maxAge` frames is deleted.
class GLESTextCache {
public:
    /// Frames an entry survives without being drawn (half a minute at 60 frames per second).
    static constexpr int maxAge = 1800;

    /// Consecutive glyphs of one texture.
    struct Run {
        GLuint texture = 0;
        int firstQuad = 0;
        int quadCount = 0;
    };
    struct Entry {
        /// Four corners per glyph (top-left, top-right, bottom-right, bottom-left), x, y, s, t
        /// each, relative to the text's position.
        std::vector<float> quads;
        std::vector<Run> runs;
        /// What the vertices were made from: a layout at a reused address, or laid out
        /// again by its owner, no longer matches and is rebuilt.
        std::vector<GlyphPlacement> placements;
        float scale = 1.0f;
        int age = 0;
    };

    GLESTextCache() = default;
    GLESTextCache(const GLESTextCache&) = delete;
    GLESTextCache& operator=(const GLESTextCache&) = delete;

    /// The layout's entry when it still shows the layout's placements at that scale, else null.
    Entry* find(const TextLayout& layout, float scale);
    /// The layout's entry, emptied, to be filled with the quads for its placements at that scale.
    Entry& rebuild(const TextLayout& layout, float scale);
    /// One frame older; entries older than maxAge are deleted.
    void age();
    /// Drops every entry that draws from the texture (it is being deleted).
    void forgetTexture(GLuint texture);
    bool contains(const TextLayout* layout) const { return entries.count(layout) != 0; }
    size_t size() const { return entries.size(); }

private:
    std::map<const TextLayout*, Entry> entries;
};
