#pragma once

#include <map>
#include <vector>

#include "drawing/GLESVertexArrays.h"
#include "drawing/GlyphPlacement.h"

class TextLayout;

/// Laid-out texts of the shader renderer as ready vertex arrays, keyed by the caller's layout.
/// An entry that has not been drawn for `maxAge` frames is deleted with its vertex array.
class GLESTextCache {
public:
    /// Frames an entry survives without being drawn (half a minute at 60 frames per second).
    static constexpr int maxAge = 1800;

    /// Glyphs of one texture, consecutive in the vertex array: drawn with one call.
    struct Run {
        GLuint texture = 0;
        GLint first = 0;
        GLsizei count = 0;
    };
    struct Entry {
        GLESVertexArray array;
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
    /// Leaves the vertex arrays alone: they end with the OpenGL context, which may be gone already.
    ~GLESTextCache() = default;

    /// The layout's entry when it still shows the layout's placements at that scale, else null.
    Entry* find(const TextLayout& layout, float scale);
    /// Puts the vertices (x, y, s, t per vertex) and runs under the layout, reusing its buffer.
    Entry& store(const TextLayout& layout, const std::vector<float>& vertices, std::vector<Run> runs, float scale);
    /// One frame older; entries older than maxAge are deleted.
    void age();
    /// Drops every entry that draws from the texture (it is being deleted).
    void forgetTexture(GLuint texture);
    bool contains(const TextLayout* layout) const { return entries.count(layout) != 0; }
    size_t size() const { return entries.size(); }

private:
    std::map<const TextLayout*, Entry> entries;
};
