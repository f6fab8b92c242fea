#pragma once

#include <array>

/// A 4 × 4 float matrix in OpenGL's column-major order (element [column * 4 + row]).
/// The shader renderer keeps its own model-view and projection matrices with it.
class GLESMatrix {
public:
    /// The identity.
    GLESMatrix();

    /// The matrix product this × other (other is applied to a point first).
    GLESMatrix operator*(const GLESMatrix& other) const;
    /// This matrix with rows and columns swapped.
    GLESMatrix transposed() const;

    static GLESMatrix translation(float x, float y);
    static GLESMatrix scaling(float x, float y);
    /// A turn about the z axis; positive angles turn +x towards +y (clockwise on screen).
    static GLESMatrix rotation(float radians);
    /// Maps left..right and top..bottom onto -1..1, as gluOrtho2D(left, right, bottom, top).
    static GLESMatrix orthographic(float left, float right, float bottom, float top);

    /// The image of the point (x, y, 0, 1), x and y only.
    void transformPoint(float x, float y, float& outX, float& outY) const;
    const float* data() const { return m.data(); }

private:
    std::array<float, 16> m;
};
