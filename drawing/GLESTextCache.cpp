/*
 * Keeps ready glyph quads per TextLayout address. find returns an entry only while its stored
 * scale and copy of the placements still match the layout; otherwise drawLayout calls rebuild and
 * refills it. Each age call makes every entry one step older and drops those past maxAge, and
 * forgetTexture drops any entry with a run on that texture.
 */
#include "drawing/GLESTextCache.h"

#include <algorithm>

#include "drawing/TextLayout.h"

namespace {

bool samePlacements(const std::vector<GlyphPlacement>& a, const std::vector<GlyphPlacement>& b) {
    // The four-iterator form of std::equal treats lists of different lengths as unequal; each
    // glyph must match in character, position and picture name.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const GlyphPlacement& p, const GlyphPlacement& q) {
        return p.character == q.character && p.x == q.x && p.y == q.y && p.imageName == q.imageName;
    });
}

} // namespace

GLESTextCache::Entry* GLESTextCache::find(const TextLayout& layout, float scale) {
    auto it = entries.find(&layout);
    if (it == entries.end() || it->second.scale != scale || !samePlacements(it->second.placements, layout.placements)) {
        return nullptr;
    }
    return &it->second;
}

GLESTextCache::Entry& GLESTextCache::rebuild(const TextLayout& layout, float scale) {
    // operator[] creates the entry when the layout has none; an existing one is reused and
    // emptied.
    Entry& entry = entries[&layout];
    entry.quads.clear();
    entry.runs.clear();
    entry.placements = layout.placements;
    entry.scale = scale;
    entry.age = 0;
    return entry;
}

void GLESTextCache::age() {
    for (auto it = entries.begin(); it != entries.end();) {
        // The age rises before the test, so an entry drawn last at age 0 survives 1800 calls and
        // is erased on call 1801.
        if (++it->second.age > maxAge) {
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GLESTextCache::forgetTexture(GLuint texture) {
    for (auto it = entries.begin(); it != entries.end();) {
        const std::vector<Run>& runs = it->second.runs;
        // An entry with any run on the texture is dropped whole, including its quads from other
        // textures.
        if (std::any_of(runs.begin(), runs.end(), [texture](const Run& r) { return r.texture == texture; })) {
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}
