#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/FontAtlas.h"
#include "drawing/SpriteList.h"
#include "helper/Types.h"

class AppSettings;
class TextureAtlas;
class TextLayout;

/// The record of one drawable image: its pixel size and where it lies in its texture.
struct ImageInfo {
    float width = 0.0f;
    float height = 0.0f;
    float texX = 0.0f;
    float texY = 0.0f;
    float texWidth = 1.0f;
    float texHeight = 1.0f;
    unsigned int texture = 0;
};

/// A blend state registered by the application under an id of its own.
class CustomBlendMode {
public:
    virtual ~CustomBlendMode() = default;
    /// Sets whatever blend state this mode stands for.
    virtual void apply() = 0;
};

/// The one drawing interface. Everything on screen is drawn through it, by name:
/// images, atlas entries, glyphs, shaders and fonts are loaded once under a name.
/// Colours are RGB plus a separate alpha and are premultiplied before they reach GL.
class Drawer {
public:
    enum Feature { Shaders = 0, FrameBuffer = 1, VertexArrayObjects = 2 };
    enum FitMode { KeepRatio = 0, MatchWindowRatio = 1, Stretch = 2 };

    virtual ~Drawer() = default;
    /// Sets up GL state, the fit rule, the frame buffer and "-default-line-".
    virtual void initialise(int windowWidth, int windowHeight, const AppSettings& settings) = 0;
    /// Unused hook kept for callers of older versions.
    virtual void reservedHook(int) {}
    /// Makes a texture of premultiplied RGBA pixels (top row first); takes the array.
    virtual void loadSingleImage(uint8_t* rgbaPixels, int width, int height, const std::wstring& name) = 0;
    /// One texture for the atlas picture, every entry registered by name; takes the array.
    virtual void loadTextureAtlas(uint8_t* rgbaPixels, int width, int height, const TextureAtlas& atlas) = 0;
    /// Deletes the image's texture and every image that shares it.
    virtual void releaseImage(const std::wstring& name) = 0;
    virtual void loadShader(const std::wstring& vertexSource, const std::wstring& fragmentSource,
                            const std::wstring& name) = 0;
    /// Remembers the location of a uniform of the current shader.
    virtual void addShaderParameter(const std::wstring& parameterName) = 0;
    virtual void releaseShader(const std::wstring& name) = 0;
    /// Loads a face, builds its glyph atlas and registers it under fontName.
    virtual void loadFont(const std::wstring& fileName, float size, const std::wstring& fontName) = 0;
    /// Forgets the font; its glyph images stay.
    virtual void releaseFont(const std::wstring& fontName) = 0;
    /// Builds the glyph atlases of later loadFont calls with `creator` (not owned; null: FreeType's).
    virtual void setFontAtlasCreator(FontAtlas::Creator*) {}
    /// Clears the buffers and resets the transform.
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    /// The window now has this size (full screen switched): the drawing area stays, shown as large as fits.
    virtual void windowResized(int, int) {}
    /// The whole window as RGB bytes, bottom row first.
    virtual void captureScreen(std::vector<uint8_t>& out) = 0;
    virtual void useShader(const std::wstring& name) = 0;
    virtual void setShaderParameter(const std::wstring& parameterName, float value) = 0;
    /// 0 standard, 1 additive, other values custom modes.
    virtual void setBlendMode(int mode) = 0;
    /// Registers a custom mode; the first registration of an id stays. Not owned.
    virtual void addCustomBlendMode(int id, CustomBlendMode* mode) = 0;
    /// Top-left at position, size = pixel size × scale.
    virtual void drawImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& scale,
                           const ThreeFloats& colour, float alpha) = 0;
    /// As drawImage, turned by angle about pivot (unscaled pixels from the top-left).
    virtual void drawRotatedImage(const std::wstring& name, const TwoFloats& position, float angle,
                                  const TwoFloats& pivot, const TwoFloats& scale, const ThreeFloats& colour,
                                  float alpha) = 0;
    /// The list's sprites in order, each as drawRotatedImage draws it; the renderers look each picture up once.
    virtual void drawSprites(const SpriteList& sprites) {
        for (const SpriteList::Sprite& sprite : sprites.all()) {
            drawRotatedImage(sprites.pictureNames()[sprite.picture], sprite.position, sprite.angle, sprite.pivot,
                             {1.0f, 1.0f}, sprite.colour, sprite.alpha);
        }
    }
    /// Part of the image given in fractions, its top-left at position.
    virtual void drawSubImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& subPosition,
                              const TwoFloats& subSize, const TwoFloats& scale, const ThreeFloats& colour,
                              float alpha) = 0;
    /// Fills the rectangle with the image repeated.
    virtual void drawTiledImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& size,
                                const TwoFloats& textureOffset, const TwoFloats& textureScale,
                                const ThreeFloats& colour, float alpha) = 0;
    /// As drawText, laying out into `layout` only while it is empty.
    virtual void drawTextWithLayout(const std::wstring& text, const std::wstring& fontName, TextLayout& layout,
                                    const TwoFloats& position, float maxWidth, int alignment, float scale,
                                    const ThreeFloats& colour, float alpha) = 0;
    /// Lays the text out (0 left, 1 centred, 2 right within maxWidth) and draws it.
    virtual void drawText(const std::wstring& text, const std::wstring& fontName, const TwoFloats& position,
                          float maxWidth, int alignment, float scale, const ThreeFloats& colour, float alpha) = 0;
    /// A textured band 8 units wide.
    virtual void drawLine(const std::wstring& imageName, const TwoFloats& start, const TwoFloats& end,
                          const ThreeFloats& colour, float alpha) = 0;
    /// A textured strip with a half-width, colour and alpha per point.
    virtual void drawConnectedLines(const std::wstring& imageName, const std::vector<TwoFloats>& points,
                                    const std::vector<float>& widths, const std::vector<ThreeFloats>& colours,
                                    const std::vector<float>& alphas) = 0;
    virtual void fillRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& colour, float alpha) = 0;
    virtual void fillGradientRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& topColour,
                                  const ThreeFloats& bottomColour, float topAlpha, float bottomAlpha) = 0;
    virtual void translate(const TwoFloats& offset) = 0;
    virtual void scale(const TwoFloats& factors) = 0;
    virtual void rotate(float angle, const TwoFloats& centre) = 0;
    /// Restricts drawing to a rectangle whose top-left becomes the origin.
    virtual void setViewport(const TwoFloats& position, const TwoFloats& size) = 0;
    virtual void resetViewport() = 0;
    /// Directs drawing into the off-screen frame buffer.
    virtual void bindFrameBuffer() = 0;
    virtual void unbindFrameBuffer() = 0;
    virtual std::wstring getFrameBufferImageName() { return L"-frame-buffer-image-"; }
    /// Whether the renderer can use the feature; logs the answer.
    virtual bool canSupport(Feature feature) = 0;
    /// Drawing-area width and height after the fit rule.
    virtual const float* getDrawingAreaSize() = 0;
    virtual const float* getWindowSize() = 0;
    /// The named image's record, or null.
    virtual const ImageInfo* getImage(const std::wstring& name) = 0;
};
