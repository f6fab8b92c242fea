// Glyph pages go to the driver as coverage bytes: kept one byte a texel where the context has
// intensity textures, else expanded to RGBA a few rows at a time. Either way every texel must
// read back as white premultiplied by its coverage.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "drawing/GLDrawingCore.h"
#include "tests/support/GLTestWindow.h"

namespace {

/// A coverage pattern with every byte value, different in each row and column.
std::vector<uint8_t> makeCoverage(int width, int height, int seed) {
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            coverage[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>((x * 7 + y * 13 + seed) % 256);
    return coverage;
}

/// The texture's texels as sampling sees them: an intensity texel gives its byte in all four channels.
std::vector<uint8_t> sampledTexels(GLuint texture, int width, int height) {
    const size_t count = static_cast<size_t>(width) * height;
    std::vector<uint8_t> rgba(count * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GLint intensityBits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTENSITY_SIZE, &intensityBits);
    if (intensityBits > 0) {
        // Reading back gives the intensity as red only.
        std::vector<uint8_t> red(count);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, red.data());
        for (size_t i = 0; i < count; ++i) rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = red[i];
    } else {
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return rgba;
}

GLint intensityBitsOf(GLuint texture) {
    GLint bits = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTENSITY_SIZE, &bits);
    glBindTexture(GL_TEXTURE_2D, 0);
    return bits;
}

TEST(CoverageTexture, PagesAndGlyphsWrittenLaterReadBackAsPremultipliedWhiteBothWays) {
    ASSERT_NE(gltest::context(), nullptr);
    // Wide enough that the RGBA way fills it in several strips; a glyph that is not a multiple of four wide.
    const int width = 512;
    const int height = 256;
    const int glyphX = 37, glyphY = 101, glyphWidth = 23, glyphHeight = 31;
    for (bool intensity : {true, false}) {
        GLDrawingCore core;
        core.intensityTextures = intensity;
        std::vector<uint8_t> expected = makeCoverage(width, height, 0);
        uint8_t* page = new uint8_t[expected.size()];
        std::copy(expected.begin(), expected.end(), page);
        const GLDrawingCore::Upload upload = core.upload(page, width, height, GLDrawingCore::Pixels::Coverage);
        EXPECT_EQ(upload.textureWidth, width);
        EXPECT_FALSE(upload.padded);
        EXPECT_EQ(intensityBitsOf(upload.texture), intensity ? 8 : 0) << "a quarter of the memory where possible";

        const std::vector<uint8_t> glyph = makeCoverage(glyphWidth, glyphHeight, 99);
        core.writeCoverage(upload.texture, glyphX, glyphY, glyphWidth, glyphHeight, glyph.data());
        for (int y = 0; y < glyphHeight; ++y)
            for (int x = 0; x < glyphWidth; ++x)
                expected[static_cast<size_t>(glyphY + y) * width + glyphX + x] =
                    glyph[static_cast<size_t>(y) * glyphWidth + x];

        const std::vector<uint8_t> texels = sampledTexels(upload.texture, width, height);
        int wrong = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            for (int channel = 0; channel < 4; ++channel)
                if (texels[i * 4 + channel] != expected[i]) ++wrong;
        EXPECT_EQ(wrong, 0) << (intensity ? "intensity" : "RGBA") << " texture";

        GLuint texture = upload.texture;
        glDeleteTextures(1, &texture);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

} // namespace
