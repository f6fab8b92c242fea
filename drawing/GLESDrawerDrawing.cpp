// The shader renderer's drawing operations: each places its quad on the CPU (model-view
// and its own placement) and adds it to the batch; the batch goes out whenever the
// texture, program, blend state, viewport or target changes, so the order stays as called.
#include <optional>

#include "drawing/DrawingMath.h"
#include "drawing/GLESDrawer.h"

namespace {

// Texture coordinates of the corners of a line quad (Drawer: drawLine, drawConnectedLines).
constexpr float lineTexCoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Clamps to 0..1, so 1.4 gives 1 and -0.2 gives 0.
float clampUnit(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

/// A premultiplied colour, each component clamped to 0..1 as fixed-function colours are.
struct Rgba {
    float r, g, b, a;
};

// The product is taken before clamping. Colour (1, 0.5, 0) at alpha 0.5 gives (0.5, 0.25, 0, 0.5),
// and at alpha 2 gives (1, 1, 0, 1).
Rgba premultiplied(const ThreeFloats& colour, float alpha) {
    return {clampUnit(colour.x * alpha), clampUnit(colour.y * alpha), clampUnit(colour.z * alpha), clampUnit(alpha)};
}

// Applies the 2D affine m to (x, y), so (a, b) is where a unit step in x lands and (c, d) a unit
// step in y; texture coordinates and colour are copied as given. With a = d = 1 and (tx, ty) = (5,
// 3), the point (2, 1) becomes (7, 4).
inline void put(GLESVertex& vertex, const GLESAffine& m, float x, float y, float s, float t, const Rgba& colour) {
    vertex.x = m.a * x + m.c * y + m.tx;
    vertex.y = m.b * x + m.d * y + m.ty;
    vertex.s = s;
    vertex.t = t;
    vertex.r = colour.r;
    vertex.g = colour.g;
    vertex.b = colour.b;
    vertex.a = colour.a;
}

/// A rectangle from (x0, y0) to (x1, y1) showing the texture rectangle (s0, t0)..(s1, t1).
inline void putRectangle(GLESVertex* quad, const GLESAffine& m, float x0, float y0, float x1, float y1, float s0,
                         float t0, float s1, float t1, const Rgba& colour) {
    // Corners go (x0, y0), (x1, y0), (x1, y1), (x0, y1), the same order as lineTexCoords and the
    // text cache's quads.
    put(quad[0], m, x0, y0, s0, t0, colour);
    put(quad[1], m, x1, y0, s1, t0, colour);
    put(quad[2], m, x1, y1, s1, t1, colour);
    put(quad[3], m, x0, y1, s0, t1, colour);
}

/// Where drawRotatedImage puts the picture's unscaled pixels: scaled, then turned about the scaled pivot.
GLESAffine rotatedPlacement(const TwoFloats& position, float angle, const TwoFloats& pivot, const TwoFloats& scale) {
    // The pivot is given in unscaled picture pixels and scaled here so it names the same point of
    // the scaled picture. With pivot (10, 10), scale 2 and angle 0, pivotX is 20: picture corner
    // (0, 0) lands at position, and picture point (10, 10) lands at position + (20, 20), the point
    // the picture turns about.
    const float pivotX = pivot.x * scale.x;
    const float pivotY = pivot.y * scale.y;
    GLESAffine placement = GLESAffine::translation(position.x + pivotX, position.y + pivotY) *
                           GLESAffine::rotation(angle) * GLESAffine::translation(-pivotX, -pivotY);
    // Scale 1 would leave the placement unchanged, so the product is skipped.
    if (scale.x != 1.0f || scale.y != 1.0f) {
        placement = placement * GLESAffine::scaling(scale.x, scale.y);
    }
    return placement;
}

} // namespace

// Null for an unknown name, which each drawing operation takes as "draw nothing".
const ImageInfo* GLESDrawer::findImage(const std::wstring& name) const {
    return core.findImage(name);
}

const ImageInfo* GLESDrawer::getImage(const std::wstring& name) {
    return findImage(name);
}

// Falls back to the picture named defaultLineName, so the result is null only when both lookups
// fail.
const ImageInfo* GLESDrawer::lineImage(const std::wstring& name) const {
    const ImageInfo* image = findImage(name);
    return image != nullptr ? image : findImage(defaultLineName);
}

// Each shader keeps the version it last received, so flush uploads the new matrix to a program
// only when that program next draws.
void GLESDrawer::setProjection(const GLESMatrix& matrix) {
    projection = matrix;
    ++projectionVersion;
}

void GLESDrawer::flush() {
    // An empty batch makes no GL calls, so the many flushes from useTexture, setViewport and the
    // frame-buffer calls cost nothing when nothing is pending.
    if (batch.empty()) {
        return;
    }
    // Pending quads are dropped rather than kept, so they can't show up later once drawing becomes
    // possible again.
    if (!canDraw()) {
        batch.clear();
        return;
    }
    Shader* program = currentShader;
    // Only the default shader is swapped, and only for the untextured program if it loaded
    // (program not 0). A user shader draws untextured batches itself and learns of them through
    // textureExists.
    if (!batchTextured && usingDefaultShader()) {
        auto untextured = shaders.find(untexturedShaderName);
        if (untextured != shaders.end() && untextured->second.program != 0) {
            program = &untextured->second;
        }
    }
    // activeProgram mirrors the GL state, so glUseProgram runs only when the program really
    // changes.
    if (program->program != activeProgram) {
        activeProgram = program->program;
        glUseProgram(activeProgram);
    }
    Shader& shader = *program;
    if (shader.projectionVersion != projectionVersion) {
        // The built-in vertex shader applies the projection to a row vector: send it transposed.
        glUniformMatrix4fv(shader.projectionMatrix, 1, GL_FALSE, projection.transposed().data());
        shader.projectionVersion = projectionVersion;
    }
    // The model-view is already applied on the CPU, so each shader gets the identity once and
    // remembers it. A location of -1 means the shader has no such uniform.
    if (!shader.modelviewIsIdentity && shader.modelviewMatrix != -1) {
        // The vertices arrive placed already.
        glUniformMatrix4fv(shader.modelviewMatrix, 1, GL_FALSE, GLESMatrix().data());
        shader.modelviewIsIdentity = true;
    }
    // Like useVertexColour below, the value is sent only when it differs from the one this shader
    // last received and the uniform exists.
    const float textureExists = batchTextured ? 1.0f : 0.0f;
    if (shader.lastTextureExists != textureExists && shader.textureExists != -1) {
        glUniform1f(shader.textureExists, textureExists);
        shader.lastTextureExists = textureExists;
    }
    if (shader.lastUseVertexColour != batchUseVertexColour && shader.useVertexColour != -1) {
        glUniform1f(shader.useVertexColour, batchUseVertexColour);
        shader.lastUseVertexColour = batchUseVertexColour;
    }
    // When a record list is set, each batch's texture, program, textured flag and quad count are
    // appended before it is drawn.
    if (recordedBatches != nullptr) {
        recordedBatches->push_back({boundTexture, activeProgram, batchTextured, batch.pending()});
    }
    batch.draw();
}

// A batch holds quads of one texture and one textured state, so a change of either flushes first.
// Drawing two pictures from one shared texture binds nothing the second time, returns false and
// adds to the same batch. A true result tells drawTiledImage the texture was bound by this call.
bool GLESDrawer::useTexture(GLuint texture, bool textured) {
    const bool rebind = texture != boundTexture;
    if (rebind || textured != batchTextured) {
        flush();
    }
    if (rebind) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture = texture;
    }
    batchTextured = textured;
    return rebind;
}

GLESVertex* GLESDrawer::nextQuad() {
    // A null quad means the batch is full: the pending quads are flushed and a quad is requested
    // again.
    GLESVertex* quad = batch.addQuad();
    if (quad == nullptr) {
        flush();
        quad = batch.addQuad();
    }
    return quad;
}

// With the default shader the quads stay batched so consecutive draws merge. A user shader gets
// one draw call per operation, because its colour uniform holds one value per call.
// useVertexColour 0 tells it to take the uniform colour, and 1 the per-vertex colours. The flag
// returns to 1 afterwards, so later batches from the default path carry 1.
void GLESDrawer::finishDraw(const float* uniformColour, float useVertexColour) {
    if (usingDefaultShader()) {
        return;
    }
    if (uniformColour != nullptr) {
        glUniform4f(currentShader->colour, uniformColour[0], uniformColour[1], uniformColour[2], uniformColour[3]);
    }
    batchUseVertexColour = useVertexColour;
    flush();
    batchUseVertexColour = 1.0f;
}

void GLESDrawer::drawImageQuad(const ImageInfo& image, const GLESAffine& placement, const ThreeFloats& colour,
                               float alpha) {
    // Checked before binding so an undrawable state changes no GL state.
    if (!canDraw()) {
        return;
    }
    useTexture(image.texture, true);
    const Rgba rgba = premultiplied(colour, alpha);
    // placement acts first and the model-view after. The quad spans 0..width by 0..height picture
    // pixels, and the texture rectangle selects the picture inside its texture.
    putRectangle(nextQuad(), modelview * placement, 0.0f, 0.0f, image.width, image.height, image.texX, image.texY,
                 image.texX + image.texWidth, image.texY + image.texHeight, rgba);
    finishDraw(&rgba.r, 0.0f);
}

void GLESDrawer::drawImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& scale,
                           const ThreeFloats& colour, float alpha) {
    const ImageInfo* image = findImage(name);
    if (image == nullptr) {
        return;
    }
    // Scaling happens about the picture's top-left corner. A 32 × 16 picture at (100, 50) with
    // scale 2 covers (100, 50) to (164, 82).
    GLESAffine placement = GLESAffine::translation(position.x, position.y);
    if (scale.x != 1.0f || scale.y != 1.0f) {
        placement = placement * GLESAffine::scaling(scale.x, scale.y);
    }
    drawImageQuad(*image, placement, colour, alpha);
}

void GLESDrawer::drawRotatedImage(const std::wstring& name, const TwoFloats& position, float angle,
                                  const TwoFloats& pivot, const TwoFloats& scale, const ThreeFloats& colour,
                                  float alpha) {
    const ImageInfo* image = findImage(name);
    if (image == nullptr) {
        return;
    }
    drawImageQuad(*image, rotatedPlacement(position, angle, pivot, scale), colour, alpha);
}

void GLESDrawer::drawSprites(const SpriteList& sprites) {
    // Each picture name is looked up once per call; sprite.picture indexes this list, and a sprite
    // whose picture is unknown is skipped. Sprites always draw at scale 1.
    spritePictures.clear();
    for (const std::wstring& name : sprites.pictureNames()) {
        spritePictures.push_back(findImage(name));
    }
    for (const SpriteList::Sprite& sprite : sprites.all()) {
        const ImageInfo* image = spritePictures[sprite.picture];
        if (image != nullptr) {
            drawImageQuad(*image, rotatedPlacement(sprite.position, sprite.angle, sprite.pivot, {1.0f, 1.0f}),
                          sprite.colour, sprite.alpha);
        }
    }
}

void GLESDrawer::drawSubImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& subPosition,
                              const TwoFloats& subSize, const TwoFloats& scale, const ThreeFloats& colour,
                              float alpha) {
    const ImageInfo* image = findImage(name);
    if (image == nullptr || !canDraw()) {
        return;
    }
    // subPosition and subSize are fractions of the picture, mapped into its texture rectangle.
    // With texX 0.5, texWidth 0.25, subPosition.x 0.5 and subSize.x 0.25, s runs from 0.625 to
    // 0.6875. For a 64-pixel-wide picture the quad is 16 pixels wide before scaling.
    const float s0 = image->texX + subPosition.x * image->texWidth;
    const float t0 = image->texY + subPosition.y * image->texHeight;
    const float s1 = s0 + subSize.x * image->texWidth;
    const float t1 = t0 + subSize.y * image->texHeight;
    useTexture(image->texture, true);
    const Rgba rgba = premultiplied(colour, alpha);
    const GLESAffine placement =
        modelview * GLESAffine::translation(position.x, position.y) * GLESAffine::scaling(scale.x, scale.y);
    putRectangle(nextQuad(), placement, 0.0f, 0.0f, subSize.x * image->width, subSize.y * image->height, s0, t0, s1, t1,
                 rgba);
    finishDraw(&rgba.r, 0.0f);
}

void GLESDrawer::drawTiledImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& size,
                                const TwoFloats& textureOffset, const TwoFloats& textureScale,
                                const ThreeFloats& colour, float alpha) {
    const ImageInfo* image = findImage(name);
    if (image == nullptr || !canDraw()) {
        return;
    }
    if (useTexture(image->texture, true)) {
        // As with the immediate renderer, the texture repeats from the draw that binds it on.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    const Rgba rgba = premultiplied(colour, alpha);
    // The texture coordinates are used directly, not mapped into the picture's texX/texWidth
    // rectangle, so the repeat spans the whole texture. A textureScale of (3, 2) shows it three
    // times across and twice down.
    putRectangle(nextQuad(), modelview, position.x, position.y, position.x + size.x, position.y + size.y,
                 textureOffset.x, textureOffset.y, textureOffset.x + textureScale.x, textureOffset.y + textureScale.y,
                 rgba);
    finishDraw(&rgba.r, 0.0f);
}

bool GLESDrawer::layOut(const std::wstring& text, const std::wstring& fontName, TextLayout& layout, float maxWidth,
                        int alignment, float scale) {
    // An unknown font returns false and leaves the layout untouched.
    FontEntry* font = core.findFont(fontName);
    if (font == nullptr) {
        return false;
    }
    layout.layout(text, *font, maxWidth, scale, alignment, fontName, this);
    return true;
}

void GLESDrawer::drawTextWithLayout(const std::wstring& text, const std::wstring& fontName, TextLayout& layout,
                                    const TwoFloats& position, float maxWidth, int alignment, float scale,
                                    const ThreeFloats& colour, float alpha) {
    if (core.findFont(fontName) == nullptr) {
        return;
    }
    // A filled layout is drawn as it stands: a changed maxWidth or alignment has no effect until
    // the caller empties it.
    if (layout.empty()) {
        layOut(text, fontName, layout, maxWidth, alignment, scale);
    }
    drawLayout(layout, position, scale, colour, alpha);
}

void GLESDrawer::drawText(const std::wstring& text, const std::wstring& fontName, const TwoFloats& position,
                          float maxWidth, int alignment, float scale, const ThreeFloats& colour, float alpha) {
    // The scratch layout always has the same address and so the same cache entry. Repeating one
    // text hits the cache, while alternating texts rebuild it each call.
    scratchLayout.clear();
    if (layOut(text, fontName, scratchLayout, maxWidth, alignment, scale)) {
        drawLayout(scratchLayout, position, scale, colour, alpha);
    }
}

void GLESDrawer::drawLayout(const TextLayout& layout, const TwoFloats& position, float scale, const ThreeFloats& colour,
                            float alpha) {
    // The same words drawn again reuse their quads, whether laid out by the caller once or anew.
    GLESTextCache::Entry* entry = textCache.find(layout, scale);
    // On a miss, quads are built relative to the text's position at glyph size × scale, and
    // consecutive glyphs sharing a texture are grouped into runs. A glyph whose picture is missing
    // gets no quad, so firstQuad counts only stored quads.
    if (entry == nullptr) {
        entry = &textCache.rebuild(layout, scale);
        for (const GlyphPlacement& placement : layout.placements) {
            const ImageInfo* image = findImage(placement.imageName);
            if (image == nullptr) {
                continue;
            }
            const float x0 = placement.x, y0 = placement.y;
            const float x1 = x0 + image->width * scale, y1 = y0 + image->height * scale;
            const float s0 = image->texX, t0 = image->texY;
            const float s1 = s0 + image->texWidth, t1 = t0 + image->texHeight;
            entry->quads.insert(entry->quads.end(), {x0, y0, s0, t0, x1, y0, s1, t0, x1, y1, s1, t1, x0, y1, s0, t1});
            std::vector<GLESTextCache::Run>& runs = entry->runs;
            if (runs.empty() || runs.back().texture != image->texture) {
                // A new run starts where the last one ends. Glyphs A and B in texture 5 then C in
                // texture 7 give runs {5, 0, 2} and {7, 2, 1}. A fourth glyph in texture 5 starts
                // a third run {5, 3, 1}, since only neighbouring glyphs merge.
                const int first = runs.empty() ? 0 : runs.back().firstQuad + runs.back().quadCount;
                runs.push_back({image->texture, first, 0});
            }
            ++runs.back().quadCount;
        }
    }
    // Reset even when nothing can be drawn, so the entry still counts as used.
    entry->age = 0;
    if (!canDraw()) {
        return;
    }
    const Rgba rgba = premultiplied(colour, alpha);
    // The glyph scale is already in the stored quads, so only the text's position is added here.
    const GLESAffine placement = modelview * GLESAffine::translation(position.x, position.y);
    for (const GLESTextCache::Run& run : entry->runs) {
        useTexture(run.texture, true);
        // Each quad takes 16 floats: four corners of x, y, s, t.
        const float* corner = entry->quads.data() + static_cast<size_t>(run.firstQuad) * 16;
        for (int i = 0; i < run.quadCount; ++i, corner += 16) {
            GLESVertex* quad = nextQuad();
            for (int k = 0; k < 4; ++k) {
                put(quad[k], placement, corner[k * 4], corner[k * 4 + 1], corner[k * 4 + 2], corner[k * 4 + 3], rgba);
            }
        }
        finishDraw(&rgba.r, 0.0f);
    }
}

void GLESDrawer::drawLine(const std::wstring& imageName, const TwoFloats& start, const TwoFloats& end,
                          const ThreeFloats& colour, float alpha) {
    const ImageInfo* image = lineImage(imageName);
    // When lineQuad yields no quad, nothing is drawn. lineTexCoords cover the whole texture, not
    // the picture's rectangle.
    const std::optional<drawing::Quad> quad = drawing::lineQuad(start, end);
    if (image == nullptr || !quad || !canDraw()) {
        return;
    }
    useTexture(image->texture, true);
    const Rgba rgba = premultiplied(colour, alpha);
    GLESVertex* vertices = nextQuad();
    for (int corner = 0; corner < 4; ++corner) {
        put(vertices[corner], modelview, quad->corners[corner].x, quad->corners[corner].y, lineTexCoords[corner][0],
            lineTexCoords[corner][1], rgba);
    }
    finishDraw(&rgba.r, 0.0f);
}

void GLESDrawer::drawConnectedLines(const std::wstring& imageName, const std::vector<TwoFloats>& points,
                                    const std::vector<float>& widths, const std::vector<ThreeFloats>& colours,
                                    const std::vector<float>& alphas) {
    const ImageInfo* image = lineImage(imageName);
    // At least one colour and one alpha per point are required, or nothing is drawn.
    if (image == nullptr || colours.size() < points.size() || alphas.size() < points.size() || !canDraw()) {
        return;
    }
    const std::vector<drawing::StripSegment> segments = drawing::connectedLineSegments(points, widths);
    if (segments.empty()) {
        return;
    }
    useTexture(image->texture, true);
    for (const drawing::StripSegment& segment : segments) {
        GLESVertex* vertices = nextQuad();
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 and 3 lie at the segment's first point, 1 and 2 at the next one.
            const size_t point = static_cast<size_t>(segment.first) + (corner == 1 || corner == 2 ? 1 : 0);
            put(vertices[corner], modelview, segment.quad.corners[corner].x, segment.quad.corners[corner].y,
                lineTexCoords[corner][0], lineTexCoords[corner][1], premultiplied(colours[point], alphas[point]));
        }
    }
    // The colours vary per vertex and blend along each segment between its two points, so a user
    // shader is told to use them instead of a uniform.
    finishDraw(nullptr, 1.0f);
}

void GLESDrawer::fillRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& colour, float alpha) {
    // The switch happens before the canDraw check, so a pending textured batch is flushed even
    // when the fill itself is skipped.
    useTexture(0, false);
    if (!canDraw()) {
        return;
    }
    const Rgba rgba = premultiplied(colour, alpha);
    // Texture coordinates 0..1 are given for user shaders that read them.
    putRectangle(nextQuad(), modelview, position.x, position.y, position.x + size.x, position.y + size.y, 0.0f, 0.0f,
                 1.0f, 1.0f, rgba);
    finishDraw(&rgba.r, 0.0f);
}

void GLESDrawer::fillGradientRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& topColour,
                                  const ThreeFloats& bottomColour, float topAlpha, float bottomAlpha) {
    useTexture(0, false);
    if (!canDraw()) {
        return;
    }
    const Rgba top = premultiplied(topColour, topAlpha);
    const Rgba bottom = premultiplied(bottomColour, bottomAlpha);
    const float x0 = position.x, y0 = position.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    GLESVertex* quad = nextQuad();
    // The top corners take the top colour and the bottom corners the bottom one, so the colour
    // blends vertically. The shader is told to use vertex colours.
    put(quad[0], modelview, x0, y0, 0.0f, 0.0f, top);
    put(quad[1], modelview, x1, y0, 1.0f, 0.0f, top);
    put(quad[2], modelview, x1, y1, 1.0f, 1.0f, bottom);
    put(quad[3], modelview, x0, y1, 0.0f, 1.0f, bottom);
    finishDraw(nullptr, 1.0f);
}

void GLESDrawer::translate(const TwoFloats& offset) {
    // Multiplying on the right makes the new step act in the current local coordinates:
    // translate((10, 0)) after scale((2, 2)) moves later drawings 20 pixels.
    modelview = modelview * GLESAffine::translation(offset.x, offset.y);
}

void GLESDrawer::scale(const TwoFloats& factors) {
    modelview = modelview * GLESAffine::scaling(factors.x, factors.y);
}

void GLESDrawer::rotate(float angle, const TwoFloats& centre) {
    // The centre is in the current local coordinates; the outer translations make the turn happen
    // about it rather than about the origin.
    modelview = modelview * GLESAffine::translation(centre.x, centre.y) * GLESAffine::rotation(angle) *
                GLESAffine::translation(-centre.x, -centre.y);
}

void GLESDrawer::setViewport(const TwoFloats& position, const TwoFloats& size) {
    // Flushed first so pending quads are drawn in the old viewport. The projection makes (0, 0)
    // the viewport's top-left with y down; viewportRectangle converts position and size from
    // drawing-area units into pixels of the full viewport.
    flush();
    const drawing::Viewport full{viewport[0], viewport[1], viewport[2], viewport[3]};
    const drawing::PixelRect rect = drawing::viewportRectangle(position, size, {drawingArea[0], drawingArea[1]}, full);
    glViewport(rect.x, rect.y, rect.width, rect.height);
    setProjection(GLESMatrix::orthographic(0.0f, size.x, size.y, 0.0f));
}

void GLESDrawer::resetViewport() {
    flush();
    // viewport holds x, y, width and height of the full viewport; the projection spans the drawing
    // area with y pointing down.
    glViewport(static_cast<GLint>(viewport[0]), static_cast<GLint>(viewport[1]), static_cast<GLsizei>(viewport[2]),
               static_cast<GLsizei>(viewport[3]));
    setProjection(GLESMatrix::orthographic(0.0f, drawingArea[0], drawingArea[1], 0.0f));
}

void GLESDrawer::bindFrameBuffer() {
    if (frameBuffer == 0) {
        return;
    }
    // The flush sends pending quads to the current target before switching. boundTexture is
    // forgotten, so the next useTexture with a nonzero texture binds again.
    flush();
    core.sizeFrameBuffer();
    boundTexture = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glViewport(0, 0, static_cast<GLsizei>(drawingArea[0]), static_cast<GLsizei>(drawingArea[1]));
    // Vertical axis up: the frame buffer's image then shows its contents upright when drawn.
    setProjection(GLESMatrix::orthographic(0.0f, drawingArea[0], 0.0f, drawingArea[1]));
}

void GLESDrawer::unbindFrameBuffer() {
    // Queued quads are drawn into the frame buffer before it is unbound.
    flush();
    if (frameBuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    resetViewport();
}
