/*
 * Builds and frees the vertex-array objects of the shader renderer. Every builder follows one
 * order. beginArray creates and binds a vertex array. Each makeBuffer leaves its buffer bound to
 * GL_ARRAY_BUFFER, so the pointAttribute call right after it records that buffer in the array.
 * endArray then unbinds both. The ids are returned in a GLESVertexArray, which releaseVertexArray
 * later deletes and zeroes.
 */
#include "drawing/GLESVertexArrays.h"

namespace {

// Triangle-strip order: top-left, top-right, bottom-left, bottom-right.
const float unitQuad[8] = {0, 0, 1, 0, 0, 1, 1, 1};

// Leaves the new buffer bound. A null data pointer only reserves size bytes.
GLuint makeBuffer(const void* data, GLsizeiptr size, GLenum usage) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, size, data, usage);
    return buffer;
}

void pointAttribute(GLuint location, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // The offset is passed as a pointer because OpenGL reads it as a byte offset into the bound
    // buffer.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

GLESVertexArray beginArray() {
    GLESVertexArray array;
    glGenVertexArrays(1, &array.vertexArray);
    glBindVertexArray(array.vertexArray);
    return array;
}

void endArray() {
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GLESVertexArray unitQuadWith(GLuint location, GLint size) {
    GLESVertexArray array = beginArray();
    array.buffers[0] = makeBuffer(unitQuad, sizeof(unitQuad), GL_STATIC_DRAW);
    pointAttribute(GLESAttribute::position, 2, 0, 0);
    // Four vertices of size floats each; for colours that is 4 × 4 × 4 = 64 bytes.
    array.buffers[1] = makeBuffer(nullptr, static_cast<GLsizeiptr>(4 * size * sizeof(float)), GL_STREAM_DRAW);
    pointAttribute(location, size, 0, 0);
    endArray();
    return array;
}

} // namespace

GLESVertexArray makeImageVertexArray(const std::vector<float>& vertices, GLenum usage) {
    GLESVertexArray array = beginArray();
    array.buffers[0] = makeBuffer(vertices.data(), static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), usage);
    // The stride is 4 × 4 = 16 bytes, and texture coordinates start 8 bytes in, after x and y.
    const GLsizei stride = glesImageVertexFloats * sizeof(float);
    pointAttribute(GLESAttribute::position, 2, stride, 0);
    pointAttribute(GLESAttribute::baseTexCoords, 2, stride, 2 * sizeof(float));
    endArray();
    return array;
}

void refillImageVertexArray(GLESVertexArray& array, const std::vector<float>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, array.buffers[0]);
    // Reallocates to the new size with dynamic usage, whatever the first usage was. The array
    // keeps the same buffer id, so its attributes need no change.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GLESVertexArray makeFillVertexArray() {
    return unitQuadWith(GLESAttribute::vertexColour, 4);
}

GLESVertexArray makeSubImageVertexArray() {
    return unitQuadWith(GLESAttribute::baseTexCoords, 2);
}

GLESVertexArray makeConnectedLineVertexArray() {
    GLESVertexArray array = beginArray();
    // Both buffers start with no storage.
    array.buffers[0] = makeBuffer(nullptr, 0, GL_STREAM_DRAW);
    pointAttribute(GLESAttribute::position, glesLinePositionFloats, 0, 0);
    array.buffers[1] = makeBuffer(nullptr, 0, GL_STREAM_DRAW);
    // Each vertex is six floats, or 24 bytes: s and t at offset 0, then the colour 8 bytes in.
    const GLsizei stride = glesLineAttributeFloats * sizeof(float);
    pointAttribute(GLESAttribute::baseTexCoords, 2, stride, 0);
    pointAttribute(GLESAttribute::vertexColour, 4, stride, 2 * sizeof(float));
    endArray();
    return array;
}

void releaseVertexArray(GLESVertexArray& array) {
    if (array.vertexArray != 0) {
        glDeleteVertexArrays(1, &array.vertexArray);
    }
    for (GLuint& buffer : array.buffers) {
        if (buffer != 0) {
            glDeleteBuffers(1, &buffer);
        }
        // Ids are zeroed even when skipped, so a second call deletes nothing.
        buffer = 0;
    }
    array.vertexArray = 0;
}
