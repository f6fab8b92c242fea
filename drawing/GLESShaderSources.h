#pragma once

#include <string>

// The shader renderer's built-in program ("-default-shader-"), GLSL 1.20. Every program
// the renderer loads gets the same attribute locations and standard uniforms, so user
// shaders written against these names work with every drawing operation.

/// Passes both texture coordinates and the vertex colour on; position = model-view × vertex,
/// then × projection as a row vector (the renderer uploads the projection accordingly).
extern const std::wstring glesDefaultVertexShader;
/// Texture × colour, where the colour is the uniform or the vertex colour.
extern const std::wstring glesDefaultFragmentShader;
