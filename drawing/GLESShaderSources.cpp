/*
 * Source text of the built-in GLSL 1.20 programs, held as wide strings. The default pair passes
 * the texture coordinate and colour through and multiplies colour by texel. The untextured pair
 * passes only the colour. Both vertex shaders multiply the position as a row vector by
 * avlProjectionMatrix, which is why flush uploads the transpose.
 */
#include "drawing/GLESShaderSources.h"

// The vertices arrive placed by the model-view already; the built-in programs apply only
// the projection. Software rasterisers run the fragment shader once per pixel: it reads
// one texture and multiplies, and draws without a texture use a program that reads none.
const std::wstring glesDefaultVertexShader = L"#version 120\n"
                                             L"attribute vec4 avlVertexPosition;\n"
                                             L"attribute vec4 avlVertexColour;\n"
                                             L"attribute vec2 avlBaseTexCoords;\n"
                                             L"uniform mat4 avlProjectionMatrix;\n"
                                             L"varying vec2 avlFragBaseTexCoords;\n"
                                             L"varying vec4 avlFragVertexColour;\n"
                                             L"void main() {\n"
                                             L"    avlFragBaseTexCoords = avlBaseTexCoords;\n"
                                             L"    avlFragVertexColour = avlVertexColour;\n"
                                             L"    gl_Position = avlVertexPosition * avlProjectionMatrix;\n"
                                             L"}\n";

// With vertex colour (0.5, 0.25, 0, 0.5) and an opaque white texel, the output is (0.5, 0.25, 0,
// 0.5): the premultiplied colour survives unchanged.
const std::wstring glesDefaultFragmentShader =
    L"#version 120\n"
    L"uniform sampler2D avlBaseTexture;\n"
    L"varying vec2 avlFragBaseTexCoords;\n"
    L"varying vec4 avlFragVertexColour;\n"
    L"void main() {\n"
    L"    gl_FragColor = avlFragVertexColour * texture2D(avlBaseTexture, avlFragBaseTexCoords);\n"
    L"}\n";

// This shader has no avlBaseTexCoords; flush switches to this program for untextured batches only
// while the default shader is in use.
const std::wstring glesUntexturedVertexShader = L"#version 120\n"
                                                L"attribute vec4 avlVertexPosition;\n"
                                                L"attribute vec4 avlVertexColour;\n"
                                                L"uniform mat4 avlProjectionMatrix;\n"
                                                L"varying vec4 avlFragVertexColour;\n"
                                                L"void main() {\n"
                                                L"    avlFragVertexColour = avlVertexColour;\n"
                                                L"    gl_Position = avlVertexPosition * avlProjectionMatrix;\n"
                                                L"}\n";

// Outputs the vertex colour without reading a texture, so fills sample nothing.
const std::wstring glesUntexturedFragmentShader = L"#version 120\n"
                                                  L"varying vec4 avlFragVertexColour;\n"
                                                  L"void main() {\n"
                                                  L"    gl_FragColor = avlFragVertexColour;\n"
                                                  L"}\n";
