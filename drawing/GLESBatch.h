#pragma once

#include <GL/glew.h>

#include <vector>

// The shader renderer's batch: quads placed on the CPU, collected in one vertex array and
// drawn with one call. Attribute locations are fixed for every program the renderer links.
namespace GLESAttribute {
constexpr GLuint position = 0;
constexpr GLuint baseTexCoords = 1;
constexpr GLuint vertexColour = 2;
} // namespace GLESAttribute

/// A 2-D affine map (x' = a·x + c·y + tx, y' = b·x + d·y + ty): the model-view and each
/// draw's placement, applied to the vertices before they are collected.
struct GLESAffine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    /// The map this × other (other touches the point first).
    GLESAffine operator*(const GLESAffine& other) const {
        return {a * other.a + c * other.b, b * other.a + d * other.b,        a * other.c + c * other.d,
                b * other.c + d * other.d, a * other.tx + c * other.ty + tx, b * other.tx + d * other.ty + ty};
    }
    static GLESAffine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static GLESAffine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// A turn about the origin; positive angles turn +x towards +y (clockwise on screen).
    static GLESAffine rotation(float radians);
};

/// One vertex as the default program reads it: placed position, texture coordinate and
/// premultiplied colour.
struct GLESVertex {
    float x, y;
    float s, t;
    float r, g, b, a;
};

/// Quads waiting to be drawn, and the streamed buffer and vertex array they go out through.
class GLESBatch {
public:
    /// Quads one draw call can hold (16-bit indices).
    static constexpr int maxQuads = 16384;

    GLESBatch() = default;
    GLESBatch(const GLESBatch&) = delete;
    GLESBatch& operator=(const GLESBatch&) = delete;
    /// Leaves the OpenGL objects alone: they end with the context, which may be gone already.
    ~GLESBatch() = default;

    /// Makes the vertex array, the streamed buffer and the shared index buffer.
    void create();
    bool created() const { return vertexArray != 0; }

    /// Room for one more quad (four vertices: top-left, top-right, bottom-right, bottom-left);
    /// the caller fills them. Null when the batch is full: draw it first.
    GLESVertex* addQuad() {
        if (quadCount() >= maxQuads) return nullptr;
        vertices.resize(vertices.size() + 4);
        return &vertices[vertices.size() - 4];
    }
    int quadCount() const { return static_cast<int>(vertices.size() / 4); }
    bool empty() const { return vertices.empty(); }
    const std::vector<GLESVertex>& pending() const { return vertices; }

    /// Uploads the quads and draws them as triangles with whatever program and texture are
    /// current, then starts an empty batch.
    void draw();
    unsigned long drawCalls() const { return calls; }
    /// Drops the collected quads undrawn.
    void clear() { vertices.clear(); }

private:
    std::vector<GLESVertex> vertices;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    unsigned long calls = 0;
};
