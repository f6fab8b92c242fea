#include "drawing/GLESTextCache.h"

#include <algorithm>

GLESTextCache::Entry* GLESTextCache::find(const TextLayout* layout) {
    auto it = entries.find(layout);
    return it == entries.end() ? nullptr : &it->second;
}

GLESTextCache::Entry& GLESTextCache::store(const TextLayout* layout, const std::vector<float>& vertices,
                                           std::vector<Run> runs, float scale) {
    Entry& entry = entries[layout];
    if (entry.array.vertexArray == 0) {
        entry.array = makeImageVertexArray(vertices, GL_DYNAMIC_DRAW);
    } else {
        refillImageVertexArray(entry.array, vertices);
    }
    entry.runs = std::move(runs);
    entry.scale = scale;
    entry.age = 0;
    return entry;
}

void GLESTextCache::age() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (++it->second.age > maxAge) {
            releaseVertexArray(it->second.array);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GLESTextCache::forgetTexture(GLuint texture) {
    for (auto it = entries.begin(); it != entries.end();) {
        const std::vector<Run>& runs = it->second.runs;
        if (std::any_of(runs.begin(), runs.end(), [texture](const Run& r) { return r.texture == texture; })) {
            releaseVertexArray(it->second.array);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}
