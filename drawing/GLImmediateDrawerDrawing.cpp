// The fixed-function renderer's drawing operations: each sends its quad between glBegin
// and glEnd in the current matrix, so what is drawn reaches OpenGL in the order called.
#include <GL/glew.h>
#include <GL/glu.h>

#include "drawing/GLImmediateDrawer.h"
#include "helper/DebugLog.h"

namespace {
const wchar_t* const kSource = L"drawing/GLImmediateDrawer.cpp";
// The default line picture's name, as registered by GLImmediateDrawer.cpp.
const wchar_t* const kDefaultLine = L"-default-line-";
// Converts radians to degrees for glRotatef, so an angle of π/2 turns the quad by about 90
// degrees.
const float kDegreesPerRadian = 57.2957763671875f;

// Multitexture entry points come through GLEW; without GLEW the drawer carries on with
// what OpenGL 1.1 offers.
void texCoord(float s, float t) {
    // With multitexturing, coordinates go to unit 0; otherwise the single-unit call is used.
    if (glMultiTexCoord2f)
        glMultiTexCoord2f(GL_TEXTURE0, s, t);
    else
        glTexCoord2f(s, t);
}

void selectTextureUnit0() {
    if (glActiveTexture) glActiveTexture(GL_TEXTURE0);
}

void premultipliedColour(const ThreeFloats& colour, float alpha) {
    // Premultiplies by alpha to match the blend function. For example, colour (1, 0.5, 0) with
    // alpha 0.5 sends (0.5, 0.25, 0, 0.5).
    glColor4f(colour.x * alpha, colour.y * alpha, colour.z * alpha, alpha);
}
} // namespace

void GLImmediateDrawer::setProjection(float left, float right, float bottom, float top) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The caller chooses the y direction: bottom = height with top = 0 makes y grow downward.
    gluOrtho2D(left, right, bottom, top);
    glMatrixMode(GL_MODELVIEW);
}

bool GLImmediateDrawer::bindTexture(unsigned int texture, bool selectUnit) {
    // A cache hit makes no OpenGL call and returns false. drawTiledImage sets the wrap parameters
    // only when this returns true.
    if (texture == boundTexture) return false;
    if (selectUnit) selectTextureUnit0();
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture = texture;
    return true;
}

void GLImmediateDrawer::drawImageQuad(const ImageInfo& image, float width, float height, float s0, float t0, float s1,
                                      float t1, const ThreeFloats& colour, float alpha) {
    // selectUnit makes unit 0 active first, so the texture lands on the unit the "base" sampler
    // reads.
    bindTexture(image.texture, true);
    // While a shader is in use, its "base" sampler is pointed at unit 0.
    if (!currentShaderName.empty() && glUniform1i) glUniform1i(shaders[currentShaderName].baseLocation, 0);
    premultipliedColour(colour, alpha);
    // The corners go top-left, top-right, bottom-right, bottom-left.
    glBegin(GL_QUADS);
    texCoord(s0, t0);
    glVertex2f(0.0f, 0.0f);
    texCoord(s1, t0);
    glVertex2f(width, 0.0f);
    texCoord(s1, t1);
    glVertex2f(width, height);
    texCoord(s0, t1);
    glVertex2f(0.0f, height);
    glEnd();
}

void GLImmediateDrawer::drawImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& scale,
                                  const ThreeFloats& colour, float alpha) {
    const ImageInfo* image = getImage(name);
    if (!image) return;
    glMatrixMode(GL_MODELVIEW);
    // Push and pop leave the caller's matrix unchanged. The scale follows the translation, so the
    // image grows from position.
    glPushMatrix();
    glTranslatef(position.x, position.y, 0.0f);
    glScalef(scale.x, scale.y, 1.0f);
    drawWholeImageQuad(*image, colour, alpha);
    glPopMatrix();
}

void GLImmediateDrawer::drawWholeImageQuad(const ImageInfo& image, const ThreeFloats& colour, float alpha) {
    // texX to texX + texWidth is the image's rectangle within its texture, so an atlas image
    // samples only its own part.
    drawImageQuad(image, image.width, image.height, image.texX, image.texY, image.texX + image.texWidth,
                  image.texY + image.texHeight, colour, alpha);
}

void GLImmediateDrawer::drawRotatedImage(const std::wstring& name, const TwoFloats& position, float angle,
                                         const TwoFloats& pivot, const TwoFloats& scale, const ThreeFloats& colour,
                                         float alpha) {
    const ImageInfo* image = getImage(name);
    if (image) drawRotatedQuad(*image, position, angle, pivot, scale, colour, alpha);
}

void GLImmediateDrawer::drawSprites(const SpriteList& sprites) {
    // Each picture name is looked up once. A sprite finds its picture by index, a missing picture
    // gives null, and its sprites are skipped. Sprites are drawn at scale 1.
    spritePictures.clear();
    for (const std::wstring& name : sprites.pictureNames()) spritePictures.push_back(getImage(name));
    for (const SpriteList::Sprite& sprite : sprites.all()) {
        const ImageInfo* image = spritePictures[sprite.picture];
        if (image)
            drawRotatedQuad(*image, sprite.position, sprite.angle, sprite.pivot, {1.0f, 1.0f}, sprite.colour,
                            sprite.alpha);
    }
}

void GLImmediateDrawer::drawRotatedQuad(const ImageInfo& image, const TwoFloats& position, float angle,
                                        const TwoFloats& pivot, const TwoFloats& scale, const ThreeFloats& colour,
                                        float alpha) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Moves to the scaled pivot, rotates and moves back, so the pivot is given in unscaled image
    // pixels. For example, pivot (16, 16) at scale 2 rotates about position + (32, 32).
    glTranslatef(position.x, position.y, 0.0f);
    glTranslatef(pivot.x * scale.x, pivot.y * scale.y, 0.0f);
    glRotatef(angle * kDegreesPerRadian, 0.0f, 0.0f, 1.0f);
    glTranslatef(-pivot.x * scale.x, -pivot.y * scale.y, 0.0f);
    glScalef(scale.x, scale.y, 1.0f);
    drawWholeImageQuad(image, colour, alpha);
    glPopMatrix();
}

void GLImmediateDrawer::drawSubImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& subPosition,
                                     const TwoFloats& subSize, const TwoFloats& scale, const ThreeFloats& colour,
                                     float alpha) {
    const ImageInfo* image = getImage(name);
    if (!image) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(position.x, position.y, 0.0f);
    glScalef(scale.x, scale.y, 1.0f);
    // subPosition and subSize are fractions of the image. For a 64×32 image with texX 0 and
    // texWidth 1, subPosition (0.5, 0) and subSize (0.5, 1) draw the right half as a 32×32 quad
    // with s from 0.5 to 1.
    float s0 = image->texX + subPosition.x * image->texWidth;
    float t0 = image->texY + subPosition.y * image->texHeight;
    drawImageQuad(*image, subSize.x * image->width, subSize.y * image->height, s0, t0, s0 + subSize.x * image->texWidth,
                  t0 + subSize.y * image->texHeight, colour, alpha);
    glPopMatrix();
}

void GLImmediateDrawer::drawTiledImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& size,
                                       const TwoFloats& textureOffset, const TwoFloats& textureScale,
                                       const ThreeFloats& colour, float alpha) {
    const ImageInfo* image = getImage(name);
    if (!image) return;
    // Wrap parameters belong to the texture, so they persist once set. A later cache hit therefore
    // needs no further call.
    if (bindTexture(image->texture, true)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    if (!currentShaderName.empty() && glUniform1i) glUniform1i(shaders[currentShaderName].baseLocation, 0);
    premultipliedColour(colour, alpha);
    // These coordinates address the whole texture, not the image's atlas rectangle. A textureScale
    // of 3 repeats the texture three times across the quad.
    float s0 = textureOffset.x;
    float t0 = textureOffset.y;
    float s1 = textureOffset.x + textureScale.x;
    float t1 = textureOffset.y + textureScale.y;
    glBegin(GL_QUADS);
    texCoord(s0, t0);
    glVertex2f(position.x, position.y);
    texCoord(s1, t0);
    glVertex2f(position.x + size.x, position.y);
    texCoord(s1, t1);
    glVertex2f(position.x + size.x, position.y + size.y);
    texCoord(s0, t1);
    glVertex2f(position.x, position.y + size.y);
    glEnd();
}

void GLImmediateDrawer::drawPlacements(const TextLayout& layout, const TwoFloats& position, float scale,
                                       const ThreeFloats& colour, float alpha) {
    for (const GlyphPlacement& placement : layout.placements)
        drawImage(placement.imageName, {position.x + placement.x, position.y + placement.y}, {scale, scale}, colour,
                  alpha);
}

void GLImmediateDrawer::drawTextWithLayout(const std::wstring& text, const std::wstring& fontName, TextLayout& layout,
                                           const TwoFloats& position, float maxWidth, int alignment, float scale,
                                           const ThreeFloats& colour, float alpha) {
    FontEntry* font = core.findFont(fontName);
    if (!font) return;
    // Lays out only when the caller's layout is empty. A layout that already holds placements is
    // drawn as it is, even if text has changed.
    if (layout.empty()) layout.layout(text, *font, maxWidth, scale, alignment, fontName, this);
    drawPlacements(layout, position, scale, colour, alpha);
}

void GLImmediateDrawer::drawText(const std::wstring& text, const std::wstring& fontName, const TwoFloats& position,
                                 float maxWidth, int alignment, float scale, const ThreeFloats& colour, float alpha) {
    FontEntry* font = core.findFont(fontName);
    if (!font) return;
    // Lays out again on every call.
    scratchLayout.layout(text, *font, maxWidth, scale, alignment, fontName, this);
    drawPlacements(scratchLayout, position, scale, colour, alpha);
}

void GLImmediateDrawer::drawLine(const std::wstring& imageName, const TwoFloats& start, const TwoFloats& end,
                                 const ThreeFloats& colour, float alpha) {
    const ImageInfo* image = getImage(imageName);
    // An unknown image name falls back to the default line picture. With neither picture, or when
    // lineQuad yields no quad, nothing is drawn.
    if (!image) image = getImage(kDefaultLine);
    std::optional<drawing::Quad> quad = drawing::lineQuad(start, end);
    if (!image || !quad) return;
    // No unit is selected here, so the texture goes to whichever unit is active.
    bindTexture(image->texture, false);
    premultipliedColour(colour, alpha);
    // The corner order follows the corners lineQuad returns.
    static const float kCornerTexCoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        texCoord(kCornerTexCoords[i][0], kCornerTexCoords[i][1]);
        glVertex2f(quad->corners[i].x, quad->corners[i].y);
    }
    glEnd();
}

void GLImmediateDrawer::drawConnectedLines(const std::wstring& imageName, const std::vector<TwoFloats>& points,
                                           const std::vector<float>& widths, const std::vector<ThreeFloats>& colours,
                                           const std::vector<float>& alphas) {
    const ImageInfo* image = getImage(imageName);
    if (!image) image = getImage(kDefaultLine);
    size_t n = points.size();
    // Needs at least one colour and one alpha per point; otherwise nothing is drawn.
    if (!image || colours.size() < n || alphas.size() < n) return;
    std::vector<drawing::StripSegment> segments = drawing::connectedLineSegments(points, widths);
    if (segments.empty()) return;
    bindTexture(image->texture, false);
    // Each segment runs from point first to the next point. Corners 0 and 3 take point first's
    // colour and corners 1 and 2 the next point's, so smooth shading blends colour along the
    // segment.
    for (const drawing::StripSegment& segment : segments) {
        size_t a = static_cast<size_t>(segment.first);
        const TwoFloats* c = segment.quad.corners;
        glBegin(GL_QUADS);
        premultipliedColour(colours[a], alphas[a]);
        texCoord(0.0f, 0.0f);
        glVertex2f(c[0].x, c[0].y);
        premultipliedColour(colours[a + 1], alphas[a + 1]);
        texCoord(0.0f, 1.0f);
        glVertex2f(c[1].x, c[1].y);
        texCoord(1.0f, 1.0f);
        glVertex2f(c[2].x, c[2].y);
        premultipliedColour(colours[a], alphas[a]);
        texCoord(1.0f, 0.0f);
        glVertex2f(c[3].x, c[3].y);
        glEnd();
    }
}

void GLImmediateDrawer::fillRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& colour,
                                 float alpha) {
    selectTextureUnit0();
    // Texture 0 is the default texture, which has no image, so the unit acts as disabled and only
    // the vertex colour shows.
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTexture = 0;
    premultipliedColour(colour, alpha);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(position.x, position.y);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(position.x + size.x, position.y);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(position.x + size.x, position.y + size.y);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(position.x, position.y + size.y);
    glEnd();
}

void GLImmediateDrawer::fillGradientRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& topColour,
                                         const ThreeFloats& bottomColour, float topAlpha, float bottomAlpha) {
    selectTextureUnit0();
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTexture = 0;
    // The top two corners take the top colour and the bottom two the bottom colour; smooth
    // shading, set in initialise, blends between them.
    glBegin(GL_QUADS);
    premultipliedColour(topColour, topAlpha);
    glVertex2f(position.x, position.y);
    glVertex2f(position.x + size.x, position.y);
    premultipliedColour(bottomColour, bottomAlpha);
    glVertex2f(position.x + size.x, position.y + size.y);
    glVertex2f(position.x, position.y + size.y);
    glEnd();
}

void GLImmediateDrawer::translate(const TwoFloats& offset) {
    // translate, scale and rotate change the current model-view matrix. The change lasts until
    // beginFrame resets it; drawing calls push and pop around their own changes.
    glTranslatef(offset.x, offset.y, 0.0f);
}

void GLImmediateDrawer::scale(const TwoFloats& factors) {
    glScalef(factors.x, factors.y, 0.0f);
}

void GLImmediateDrawer::rotate(float angle, const TwoFloats& centre) {
    // The rotation happens about centre, with the angle in radians.
    glTranslatef(centre.x, centre.y, 0.0f);
    glRotatef(angle * kDegreesPerRadian, 0.0f, 0.0f, 1.0f);
    glTranslatef(-centre.x, -centre.y, 0.0f);
}

void GLImmediateDrawer::windowResized(int width, int height) {
    // Non-positive sizes, as from a minimised window, are ignored.
    if (width <= 0 || height <= 0) return;
    // The game laid itself out for the drawing area: it keeps it, with bars where the window's shape differs.
    const drawing::Fit fit = drawing::fitDrawingArea(width, height, static_cast<int>(drawingAreaSize[0]),
                                                     static_cast<int>(drawingAreaSize[1]), Drawer::KeepRatio);
    windowSize[0] = static_cast<float>(width);
    windowSize[1] = static_cast<float>(height);
    viewport = fit.viewport;
    resetViewport();
    DEBUG_LOG(kSource, 712,
              L"GLImmediateDrawer: Window resized to " << width << L"x" << height << L"; viewport " << viewport.x
                                                       << L"," << viewport.y << L" " << viewport.width << L"x"
                                                       << viewport.height);
}

void GLImmediateDrawer::setViewport(const TwoFloats& position, const TwoFloats& size) {
    TwoFloats area{drawingAreaSize[0], drawingAreaSize[1]};
    // Maps a rectangle given in drawing-area units to window pixels within the fitted viewport.
    drawing::PixelRect r = drawing::viewportRectangle(position, size, area, viewport);
    glViewport(r.x, r.y, r.width, r.height);
    // Inside, coordinates run from 0 to size, with y downward.
    setProjection(0.0f, size.x, size.y, 0.0f);
}

void GLImmediateDrawer::resetViewport() {
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    setProjection(0.0f, drawingAreaSize[0], drawingAreaSize[1], 0.0f);
}

void GLImmediateDrawer::bindFrameBuffer() {
    // Does nothing without the EXT entry point or a frame buffer.
    if (!glBindFramebufferEXT || frameBuffer == 0) return;
    core.sizeFrameBuffer();
    // Cleared because the texture binding may change behind the cache here.
    boundTexture = 0;
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, frameBuffer);
    glDrawBuffer(GL_COLOR_ATTACHMENT0_EXT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, static_cast<GLsizei>(drawingAreaSize[0]), static_cast<GLsizei>(drawingAreaSize[1]));
    // Drawn upright later: the frame buffer's rows run bottom-up.
    gluOrtho2D(0.0, drawingAreaSize[0], 0.0, drawingAreaSize[1]);
    glMatrixMode(GL_MODELVIEW);
}

void GLImmediateDrawer::unbindFrameBuffer() {
    // Returns to the window and restores the fitted viewport and the y-down projection.
    if (glBindFramebufferEXT) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    resetViewport();
}

const ImageInfo* GLImmediateDrawer::getImage(const std::wstring& name) {
    // Returns null when no image has that name; every draw call tests for that.
    return core.findImage(name);
}
