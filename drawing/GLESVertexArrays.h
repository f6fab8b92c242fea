#pragma once

#include <GL/glew.h>

#include <vector>

// The vertex arrays of the shader renderer. Attribute locations are fixed for every program
// the renderer links: position 0, base texture coordinates 1, vertex colour 2.
namespace GLESAttribute {
constexpr GLuint position = 0;
constexpr GLuint baseTexCoords = 1;
constexpr GLuint vertexColour = 2;
} // namespace GLESAttribute

/// One vertex-array object and the (at most two) buffers it reads from; ids 0 mean none.
struct GLESVertexArray {
    GLuint vertexArray = 0;
    GLuint buffers[2] = {0, 0};
};

/// Floats per vertex of an image quad or text: x, y, s, t.
constexpr int glesImageVertexFloats = 4;
/// Floats per vertex in the connected-line buffers: position x, y | s, t, r, g, b, a.
constexpr int glesLinePositionFloats = 2;
constexpr int glesLineAttributeFloats = 6;

/// A static buffer of interleaved x, y, s, t vertices (image quads, four per image).
GLESVertexArray makeImageVertexArray(const std::vector<float>& vertices, GLenum usage = GL_STATIC_DRAW);
/// Refills the buffer of an image vertex array; grows it when needed.
void refillImageVertexArray(GLESVertexArray& array, const std::vector<float>& vertices);
/// The unit quad (static) plus a stream buffer of four RGBA colours.
GLESVertexArray makeFillVertexArray();
/// The unit quad (static) plus a stream buffer of four texture coordinates.
GLESVertexArray makeSubImageVertexArray();
/// A stream position buffer plus a stream buffer of texture coordinates and colours, 24 bytes apart.
GLESVertexArray makeConnectedLineVertexArray();
/// Deletes the array and its buffers and zeroes the ids.
void releaseVertexArray(GLESVertexArray& array);
