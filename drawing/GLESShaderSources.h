#pragma once

#include <string>

// The shader renderer's built-in programs, GLSL 1.20: "-default-shader-" for textured draws
// and a second one the renderer switches to by itself for fills. Every program the renderer
// loads gets the same attribute locations and standard uniforms, so user shaders written
// against these names work with every drawing operation.

/// Passes the texture coordinate and the vertex colour on; position = vertex × projection as
/// a row vector (the renderer uploads the projection accordingly).
extern const std::wstring glesDefaultVertexShader;
/// Texture × premultiplied vertex colour.
extern const std::wstring glesDefaultFragmentShader;
/// As the default vertex shader, without the texture coordinate.
extern const std::wstring glesUntexturedVertexShader;
/// The premultiplied vertex colour alone.
extern const std::wstring glesUntexturedFragmentShader;
