/*
 * Sets up the objects the shader renderer's quad batch streams through and draws the collected
 * quads. create must run once on a current context before draw does anything. A shared index
 * buffer turns every four vertices into two triangles, and the vertex array records the attribute
 * layout and that index buffer.
 */
#include "drawing/GLESBatch.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

GLESAffine GLESAffine::rotation(float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Columns (a, b) = (cos, sin) and (c, d) = (−sin, cos): a quarter turn maps (1, 0) to (0, 1).
    return {cosine, sine, -sine, cosine, 0, 0};
}

void GLESBatch::create() {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Offsets into the array buffer bound now, which the vertex array records.
    const GLsizei stride = sizeof(GLESVertex);
    glEnableVertexAttribArray(GLESAttribute::position);
    glVertexAttribPointer(GLESAttribute::position, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GLESVertex, x)));
    glEnableVertexAttribArray(GLESAttribute::baseTexCoords);
    glVertexAttribPointer(GLESAttribute::baseTexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GLESVertex, s)));
    glEnableVertexAttribArray(GLESAttribute::vertexColour);
    glVertexAttribPointer(GLESAttribute::vertexColour, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GLESVertex, r)));

    // Every quad is split along its top-left to bottom-right diagonal, as fixed-function
    // quads are: corners whose colours or texture coordinates are not affine (line
    // segments) then shade the same with both renderers.
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(maxQuads) * 6);
    for (int quad = 0; quad < maxQuads; ++quad) {
        const auto first = static_cast<uint16_t>(quad * 4);
        // Quad 1 gets indices 4, 5, 6, 4, 6, 7. At 16384 quads the last index is 65535, the
        // highest a 16-bit index holds.
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<uint16_t>(first + corner));
        }
    }
    glGenBuffers(1, &indexBuffer);
    // The element binding is kept in the vertex array, which is why the vertex array is unbound
    // before anything else and the element buffer never is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    vertices.reserve(4096);
}

void GLESBatch::draw() {
    if (vertices.empty()) {
        return;
    }
    if (vertexArray == 0) {
        // Without create the quads are dropped undrawn.
        vertices.clear();
        return;
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Each batch replaces the buffer's storage: the driver need not wait for the last draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GLESVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Six indices a quad, read from the index buffer kept in the vertex array.
    glDrawElements(GL_TRIANGLES, quadCount() * 6, GL_UNSIGNED_SHORT, nullptr);
    ++calls;
    vertices.clear();
}
