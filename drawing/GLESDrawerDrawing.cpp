// The shader renderer's drawing operations: each sets the model-view uniform, binds the
// vertex array and texture it needs (only when they changed) and draws.
#include "drawing/GLESDrawer.h"

#include <optional>

#include "drawing/DrawingMath.h"

namespace {

/// The four corners of a quad as two triangles, split along the corner 0 – corner 2 diagonal
/// as Mesa splits fixed-function quads: quads whose colours or texture coordinates are not
/// affine (connected-line segments) then shade the same with both renderers.
constexpr int quadTriangleCorners[6] = {0, 1, 2, 0, 2, 3};

// Texture coordinates of the corners of a line quad (Drawer: drawLine, drawConnectedLines).
constexpr float lineTexCoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

} // namespace

const GLESDrawer::GLESImageInfo* GLESDrawer::findImage(const std::wstring& name) const {
    auto found = images.find(name);
    return found == images.end() ? nullptr : &found->second;
}

const ImageInfo* GLESDrawer::getImage(const std::wstring& name) {
    return findImage(name);
}

const GLESDrawer::GLESImageInfo* GLESDrawer::lineImage(const std::wstring& name) const {
    const GLESImageInfo* image = findImage(name);
    return image != nullptr ? image : findImage(defaultLineName);
}

void GLESDrawer::setProjection(const GLESMatrix& matrix) {
    projection = matrix;
    ++projectionVersion;
}

bool GLESDrawer::prepareDraw(const GLESMatrix& placement, float textureExists, float useVertexColour) {
    if (currentShader == nullptr || currentShader->program == 0) {
        return false;
    }
    Shader& shader = *currentShader;
    if (shader.projectionVersion != projectionVersion) {
        // The built-in vertex shader applies the projection to a row vector: send it transposed.
        glUniformMatrix4fv(shader.projectionMatrix, 1, GL_FALSE, projection.transposed().data());
        shader.projectionVersion = projectionVersion;
    }
    const GLESMatrix placed = modelview * placement;
    glUniformMatrix4fv(shader.modelviewMatrix, 1, GL_FALSE, placed.data());
    if (shader.lastTextureExists != textureExists) {
        glUniform1f(shader.textureExists, textureExists);
        shader.lastTextureExists = textureExists;
    }
    if (shader.lastUseVertexColour != useVertexColour) {
        glUniform1f(shader.useVertexColour, useVertexColour);
        shader.lastUseVertexColour = useVertexColour;
    }
    return true;
}

void GLESDrawer::setColour(const ThreeFloats& colour, float alpha) {
    glUniform4f(currentShader->colour, colour.x * alpha, colour.y * alpha, colour.z * alpha, alpha);
}

void GLESDrawer::bindVertexArray(GLuint vertexArray) {
    if (vertexArray != currentVertexArray) {
        glBindVertexArray(vertexArray);
        currentVertexArray = vertexArray;
    }
}

bool GLESDrawer::bindTexture(GLuint texture) {
    if (texture == boundTexture) {
        return false;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture = texture;
    return true;
}

void GLESDrawer::drawImageQuad(const GLESImageInfo& image, const GLESMatrix& placement, const ThreeFloats& colour,
                               float alpha) {
    if (!prepareDraw(placement, 1.0f, 0.0f)) {
        return;
    }
    setColour(colour, alpha);
    bindVertexArray(image.vertexArray);
    bindTexture(image.texture);
    glDrawArrays(GL_TRIANGLE_STRIP, image.firstVertex, 4);
}

void GLESDrawer::drawImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& scale,
                           const ThreeFloats& colour, float alpha) {
    const GLESImageInfo* image = findImage(name);
    if (image == nullptr) {
        return;
    }
    GLESMatrix placement = GLESMatrix::translation(position.x, position.y);
    if (scale.x != 1.0f || scale.y != 1.0f) {
        placement = placement * GLESMatrix::scaling(scale.x, scale.y);
    }
    drawImageQuad(*image, placement, colour, alpha);
}

void GLESDrawer::drawRotatedImage(const std::wstring& name, const TwoFloats& position, float angle,
                                  const TwoFloats& pivot, const TwoFloats& scale, const ThreeFloats& colour,
                                  float alpha) {
    const GLESImageInfo* image = findImage(name);
    if (image == nullptr) {
        return;
    }
    const float pivotX = pivot.x * scale.x;
    const float pivotY = pivot.y * scale.y;
    GLESMatrix placement = GLESMatrix::translation(position.x + pivotX, position.y + pivotY) *
                           GLESMatrix::rotation(angle) * GLESMatrix::translation(-pivotX, -pivotY);
    if (scale.x != 1.0f || scale.y != 1.0f) {
        placement = placement * GLESMatrix::scaling(scale.x, scale.y);
    }
    drawImageQuad(*image, placement, colour, alpha);
}

void GLESDrawer::drawSubImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& subPosition,
                              const TwoFloats& subSize, const TwoFloats& scale, const ThreeFloats& colour,
                              float alpha) {
    const GLESImageInfo* image = findImage(name);
    if (image == nullptr) {
        return;
    }
    const float s0 = image->texX + subPosition.x * image->texWidth;
    const float t0 = image->texY + subPosition.y * image->texHeight;
    const float s1 = s0 + subSize.x * image->texWidth;
    const float t1 = t0 + subSize.y * image->texHeight;
    const float texCoords[8] = {s0, t0, s1, t0, s0, t1, s1, t1};
    glBindBuffer(GL_ARRAY_BUFFER, subImageArray.buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(texCoords), texCoords, GL_STREAM_DRAW);
    const GLESMatrix placement =
        GLESMatrix::translation(position.x, position.y) *
        GLESMatrix::scaling(scale.x * subSize.x * image->width, scale.y * subSize.y * image->height);
    if (!prepareDraw(placement, 1.0f, 0.0f)) {
        return;
    }
    setColour(colour, alpha);
    bindVertexArray(subImageArray.vertexArray);
    bindTexture(image->texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GLESDrawer::drawTiledImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& size,
                                const TwoFloats& textureOffset, const TwoFloats& textureScale,
                                const ThreeFloats& colour, float alpha) {
    const GLESImageInfo* image = findImage(name);
    if (image == nullptr) {
        return;
    }
    const float s0 = textureOffset.x, t0 = textureOffset.y;
    const float s1 = s0 + textureScale.x, t1 = t0 + textureScale.y;
    const float texCoords[8] = {s0, t0, s1, t0, s0, t1, s1, t1};
    glBindBuffer(GL_ARRAY_BUFFER, subImageArray.buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(texCoords), texCoords, GL_STREAM_DRAW);
    const GLESMatrix placement = GLESMatrix::translation(position.x, position.y) * GLESMatrix::scaling(size.x, size.y);
    if (!prepareDraw(placement, 1.0f, 0.0f)) {
        return;
    }
    setColour(colour, alpha);
    bindVertexArray(subImageArray.vertexArray);
    if (bindTexture(image->texture)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

bool GLESDrawer::layOut(const std::wstring& text, const std::wstring& fontName, TextLayout& layout, float maxWidth,
                        int alignment, float scale) {
    auto font = fonts.find(fontName);
    if (font == fonts.end()) {
        return false;
    }
    layout.layout(text, font->second, maxWidth, scale, alignment, fontName, this);
    return true;
}

void GLESDrawer::drawTextWithLayout(const std::wstring& text, const std::wstring& fontName, TextLayout& layout,
                                    const TwoFloats& position, float maxWidth, int alignment, float scale,
                                    const ThreeFloats& colour, float alpha) {
    if (fonts.count(fontName) == 0) {
        return;
    }
    if (layout.empty()) {
        layOut(text, fontName, layout, maxWidth, alignment, scale);
    }
    drawLayout(layout, position, scale, colour, alpha);
}

void GLESDrawer::drawText(const std::wstring& text, const std::wstring& fontName, const TwoFloats& position,
                          float maxWidth, int alignment, float scale, const ThreeFloats& colour, float alpha) {
    scratchLayout.clear();
    if (layOut(text, fontName, scratchLayout, maxWidth, alignment, scale)) {
        drawLayout(scratchLayout, position, scale, colour, alpha);
    }
}

void GLESDrawer::drawLayout(const TextLayout& layout, const TwoFloats& position, float scale, const ThreeFloats& colour,
                            float alpha) {
    // The same words drawn again reuse their vertices, whether laid out by the caller once or anew.
    GLESTextCache::Entry* entry = textCache.find(layout, scale);
    if (entry == nullptr) {
        std::vector<float> vertices;
        std::vector<GLESTextCache::Run> runs;
        for (const GlyphPlacement& placement : layout.placements) {
            const GLESImageInfo* image = findImage(placement.imageName);
            if (image == nullptr) {
                continue;
            }
            const float x0 = placement.x, y0 = placement.y;
            const float x1 = x0 + image->width * scale, y1 = y0 + image->height * scale;
            const float s0 = image->texX, t0 = image->texY;
            const float s1 = s0 + image->texWidth, t1 = t0 + image->texHeight;
            const float corners[4][4] = {{x0, y0, s0, t0}, {x1, y0, s1, t0}, {x1, y1, s1, t1}, {x0, y1, s0, t1}};
            for (int corner : quadTriangleCorners) {
                vertices.insert(vertices.end(), corners[corner], corners[corner] + 4);
            }
            if (runs.empty() || runs.back().texture != image->texture) {
                const GLint first = runs.empty() ? 0 : runs.back().first + runs.back().count;
                runs.push_back({image->texture, first, 0});
            }
            runs.back().count += 6;
        }
        entry = &textCache.store(layout, vertices, std::move(runs), scale);
        currentVertexArray = 0;
    }
    entry->age = 0;
    if (!prepareDraw(GLESMatrix::translation(position.x, position.y), 1.0f, 0.0f)) {
        return;
    }
    setColour(colour, alpha);
    bindVertexArray(entry->array.vertexArray);
    for (const GLESTextCache::Run& run : entry->runs) {
        bindTexture(run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

void GLESDrawer::drawLine(const std::wstring& imageName, const TwoFloats& start, const TwoFloats& end,
                          const ThreeFloats& colour, float alpha) {
    const GLESImageInfo* image = lineImage(imageName);
    const std::optional<drawing::Quad> quad = drawing::lineQuad(start, end);
    if (image == nullptr || !quad) {
        return;
    }
    float positions[6 * glesLinePositionFloats];
    float attributes[6 * glesLineAttributeFloats];
    for (int i = 0; i < 6; ++i) {
        const int corner = quadTriangleCorners[i];
        positions[i * 2] = quad->corners[corner].x;
        positions[i * 2 + 1] = quad->corners[corner].y;
        float* attribute = attributes + i * glesLineAttributeFloats;
        attribute[0] = lineTexCoords[corner][0];
        attribute[1] = lineTexCoords[corner][1];
        attribute[2] = colour.x * alpha;
        attribute[3] = colour.y * alpha;
        attribute[4] = colour.z * alpha;
        attribute[5] = alpha;
    }
    glBindBuffer(GL_ARRAY_BUFFER, connectedLineArray.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(positions), positions, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, connectedLineArray.buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(attributes), attributes, GL_STREAM_DRAW);
    if (!prepareDraw(GLESMatrix(), 1.0f, 0.0f)) {
        return;
    }
    setColour(colour, alpha);
    bindVertexArray(connectedLineArray.vertexArray);
    bindTexture(image->texture);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void GLESDrawer::drawConnectedLines(const std::wstring& imageName, const std::vector<TwoFloats>& points,
                                    const std::vector<float>& widths, const std::vector<ThreeFloats>& colours,
                                    const std::vector<float>& alphas) {
    const GLESImageInfo* image = lineImage(imageName);
    if (image == nullptr || colours.size() < points.size() || alphas.size() < points.size()) {
        return;
    }
    const std::vector<drawing::StripSegment> segments = drawing::connectedLineSegments(points, widths);
    if (segments.empty()) {
        return;
    }
    std::vector<float> positions;
    std::vector<float> attributes;
    positions.reserve(segments.size() * 6 * glesLinePositionFloats);
    attributes.reserve(segments.size() * 6 * glesLineAttributeFloats);
    for (const drawing::StripSegment& segment : segments) {
        for (int corner : quadTriangleCorners) {
            // Corners 0 and 3 lie at the segment's first point, 1 and 2 at the next one.
            const size_t point = static_cast<size_t>(segment.first) + (corner == 1 || corner == 2 ? 1 : 0);
            const ThreeFloats& colour = colours[point];
            const float alpha = alphas[point];
            positions.push_back(segment.quad.corners[corner].x);
            positions.push_back(segment.quad.corners[corner].y);
            attributes.insert(attributes.end(), {lineTexCoords[corner][0], lineTexCoords[corner][1], colour.x * alpha,
                                                 colour.y * alpha, colour.z * alpha, alpha});
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, connectedLineArray.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(float)), positions.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, connectedLineArray.buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(attributes.size() * sizeof(float)), attributes.data(),
                 GL_STREAM_DRAW);
    if (!prepareDraw(GLESMatrix(), 1.0f, 1.0f)) {
        return;
    }
    bindVertexArray(connectedLineArray.vertexArray);
    bindTexture(image->texture);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(segments.size() * 6));
}

void GLESDrawer::fillRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& colour, float alpha) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTexture = 0;
    const GLESMatrix placement = GLESMatrix::translation(position.x, position.y) * GLESMatrix::scaling(size.x, size.y);
    if (!prepareDraw(placement, 0.0f, 0.0f)) {
        return;
    }
    setColour(colour, alpha);
    bindVertexArray(fillArray.vertexArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GLESDrawer::fillGradientRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& topColour,
                                  const ThreeFloats& bottomColour, float topAlpha, float bottomAlpha) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTexture = 0;
    const float top[4] = {topColour.x * topAlpha, topColour.y * topAlpha, topColour.z * topAlpha, topAlpha};
    const float bottom[4] = {bottomColour.x * bottomAlpha, bottomColour.y * bottomAlpha, bottomColour.z * bottomAlpha,
                             bottomAlpha};
    // Strip order: the two top corners, then the two bottom ones.
    const float colours[16] = {top[0],    top[1],    top[2],    top[3],    top[0],    top[1],    top[2],    top[3],
                               bottom[0], bottom[1], bottom[2], bottom[3], bottom[0], bottom[1], bottom[2], bottom[3]};
    glBindBuffer(GL_ARRAY_BUFFER, fillArray.buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(colours), colours, GL_STREAM_DRAW);
    const GLESMatrix placement = GLESMatrix::translation(position.x, position.y) * GLESMatrix::scaling(size.x, size.y);
    if (!prepareDraw(placement, 0.0f, 1.0f)) {
        return;
    }
    bindVertexArray(fillArray.vertexArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GLESDrawer::translate(const TwoFloats& offset) {
    modelview = modelview * GLESMatrix::translation(offset.x, offset.y);
}

void GLESDrawer::scale(const TwoFloats& factors) {
    modelview = modelview * GLESMatrix::scaling(factors.x, factors.y);
}

void GLESDrawer::rotate(float angle, const TwoFloats& centre) {
    modelview = modelview * GLESMatrix::translation(centre.x, centre.y) * GLESMatrix::rotation(angle) *
                GLESMatrix::translation(-centre.x, -centre.y);
}

void GLESDrawer::setViewport(const TwoFloats& position, const TwoFloats& size) {
    const drawing::Viewport full{viewport[0], viewport[1], viewport[2], viewport[3]};
    const drawing::PixelRect rect = drawing::viewportRectangle(position, size, {drawingArea[0], drawingArea[1]}, full);
    glViewport(rect.x, rect.y, rect.width, rect.height);
    setProjection(GLESMatrix::orthographic(0.0f, size.x, size.y, 0.0f));
}

void GLESDrawer::resetViewport() {
    glViewport(static_cast<GLint>(viewport[0]), static_cast<GLint>(viewport[1]), static_cast<GLsizei>(viewport[2]),
               static_cast<GLsizei>(viewport[3]));
    setProjection(GLESMatrix::orthographic(0.0f, drawingArea[0], drawingArea[1], 0.0f));
}

void GLESDrawer::bindFrameBuffer() {
    if (frameBuffer == 0) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(0, 0, static_cast<GLsizei>(drawingArea[0]), static_cast<GLsizei>(drawingArea[1]));
    // Vertical axis up: the frame buffer's image then shows its contents upright when drawn.
    setProjection(GLESMatrix::orthographic(0.0f, drawingArea[0], 0.0f, drawingArea[1]));
}

void GLESDrawer::unbindFrameBuffer() {
    if (frameBuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    resetViewport();
}
