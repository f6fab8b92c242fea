/*
 * Column-major 4 × 4 arithmetic for the shader renderer. Each constructor starts from the identity
 * and fills only the entries a 2D transform needs. Products compose these so that the right
 * operand acts on a point first, which is how the drawer builds placements.
 */
#include "drawing/GLESMatrix.h"

#include <cmath>

GLESMatrix::GLESMatrix() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

GLESMatrix GLESMatrix::operator*(const GLESMatrix& other) const {
    GLESMatrix result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Element (row, column) of the product is the sum over k of this(row, k) ×
                // other(k, column). m[k * 4 + row] is this(row, k).
                sum += m[k * 4 + row] * other.m[column * 4 + k];
            }
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

// flush sends the projection through this, because the built-in vertex shaders multiply the
// position as a row vector.
GLESMatrix GLESMatrix::transposed() const {
    GLESMatrix result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            result.m[column * 4 + row] = m[row * 4 + column];
        }
    }
    return result;
}

GLESMatrix GLESMatrix::translation(float x, float y) {
    GLESMatrix result;
    // The offset sits in the fourth column, elements 12 and 13.
    result.m[12] = x;
    result.m[13] = y;
    return result;
}

GLESMatrix GLESMatrix::scaling(float x, float y) {
    GLESMatrix result;
    result.m[0] = x;
    result.m[5] = y;
    return result;
}

GLESMatrix GLESMatrix::rotation(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    GLESMatrix result;
    // At π/2, c is 0 and s is 1, so (1, 0) maps to (0, 1).
    result.m[0] = c;
    result.m[1] = s;
    result.m[4] = -s;
    result.m[5] = c;
    return result;
}

GLESMatrix GLESMatrix::orthographic(float left, float right, float bottom, float top) {
    GLESMatrix result;
    // orthographic(0, 800, 600, 0) gives m[0] = 1/400, m[5] = -1/300, m[12] = -1 and m[13] = 1, so
    // (0, 0) maps to (-1, 1) and (800, 600) to (1, -1).
    result.m[0] = 2.0f / (right - left);
    result.m[5] = 2.0f / (top - bottom);
    result.m[10] = -1.0f;
    result.m[12] = -(right + left) / (right - left);
    result.m[13] = -(top + bottom) / (top - bottom);
    return result;
}

void GLESMatrix::transformPoint(float x, float y, float& outX, float& outY) const {
    // z and w are taken as 0 and 1, and the bottom row is not used.
    outX = m[0] * x + m[4] * y + m[12];
    outY = m[1] * x + m[5] * y + m[13];
}
