/*
 * Declares GLImmediateDrawer, the fixed-function implementation of Drawer. It also acts as
 * TextLayout's missing-glyph callback, so text layout can ask it to render absent characters. Its
 * state is split. core holds pictures, fonts and the frame buffer. The class itself keeps the
 * shader table, the blend-mode table, the fitted viewport and a cache of the bound texture, which
 * every drawing call consults. The methods are spread over two source files: one for setup and
 * resources, one for drawing.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "drawing/Drawer.h"
#include "drawing/DrawingMath.h"
#include "drawing/FontAtlas.h"
#include "drawing/GLDrawingCore.h"
#include "drawing/ImageData.h"
#include "drawing/TextLayout.h"

/// The fixed-function OpenGL renderer: glBegin/glEnd quads, the GL matrix stack and
/// frame-buffer objects through GLEW's EXT entry points. Main thread only.
class GLImmediateDrawer : public Drawer, public TextLayout::MissingGlyphCallback {
public:
    /// `defaultLine`: the decoded picture registered as "-default-line-" by initialise (the drawer takes it).
    explicit GLImmediateDrawer(ImageData defaultLine);
    // Frees only the default line picture if initialise never took it. Other OpenGL objects are
    // left for the context to end.
    ~GLImmediateDrawer() override;
    GLImmediateDrawer(const GLImmediateDrawer&) = delete;
    GLImmediateDrawer& operator=(const GLImmediateDrawer&) = delete;

    void initialise(int windowWidth, int windowHeight, const AppSettings& settings) override;
    // Does nothing in this renderer.
    void reservedHook(int) override {}
    void loadSingleImage(uint8_t* rgbaPixels, int width, int height, const std::wstring& name) override;
    void loadTextureAtlas(uint8_t* rgbaPixels, int width, int height, const TextureAtlas& atlas) override;
    void releaseImage(const std::wstring& name) override;
    void loadShader(const std::wstring& vertexSource, const std::wstring& fragmentSource,
                    const std::wstring& name) override;
    void addShaderParameter(const std::wstring& parameterName) override;
    void releaseShader(const std::wstring& name) override;
    void loadFont(const std::wstring& fileName, float size, const std::wstring& fontName) override;
    void releaseFont(const std::wstring& fontName) override;
    void setFontAtlasCreator(FontAtlas::Creator* creator) override;
    void beginFrame() override;
    void endFrame() override;
    void windowResized(int width, int height) override;
    void captureScreen(std::vector<uint8_t>& out) override;
    void useShader(const std::wstring& name) override;
    void setShaderParameter(const std::wstring& parameterName, float value) override;
    void setBlendMode(int mode) override;
    void addCustomBlendMode(int id, CustomBlendMode* mode) override;
    void drawImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& scale,
                   const ThreeFloats& colour, float alpha) override;
    void drawRotatedImage(const std::wstring& name, const TwoFloats& position, float angle, const TwoFloats& pivot,
                          const TwoFloats& scale, const ThreeFloats& colour, float alpha) override;
    /// Each sprite as drawRotatedImage draws it, the pictures looked up once.
    void drawSprites(const SpriteList& sprites) override;
    void drawSubImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& subPosition,
                      const TwoFloats& subSize, const TwoFloats& scale, const ThreeFloats& colour,
                      float alpha) override;
    void drawTiledImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& size,
                        const TwoFloats& textureOffset, const TwoFloats& textureScale, const ThreeFloats& colour,
                        float alpha) override;
    void drawTextWithLayout(const std::wstring& text, const std::wstring& fontName, TextLayout& layout,
                            const TwoFloats& position, float maxWidth, int alignment, float scale,
                            const ThreeFloats& colour, float alpha) override;
    void drawText(const std::wstring& text, const std::wstring& fontName, const TwoFloats& position, float maxWidth,
                  int alignment, float scale, const ThreeFloats& colour, float alpha) override;
    void drawLine(const std::wstring& imageName, const TwoFloats& start, const TwoFloats& end,
                  const ThreeFloats& colour, float alpha) override;
    void drawConnectedLines(const std::wstring& imageName, const std::vector<TwoFloats>& points,
                            const std::vector<float>& widths, const std::vector<ThreeFloats>& colours,
                            const std::vector<float>& alphas) override;
    void fillRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& colour, float alpha) override;
    void fillGradientRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& topColour,
                          const ThreeFloats& bottomColour, float topAlpha, float bottomAlpha) override;
    void translate(const TwoFloats& offset) override;
    void scale(const TwoFloats& factors) override;
    void rotate(float angle, const TwoFloats& centre) override;
    void setViewport(const TwoFloats& position, const TwoFloats& size) override;
    void resetViewport() override;
    void bindFrameBuffer() override;
    void unbindFrameBuffer() override;
    bool canSupport(Feature feature) override;
    // The pointer stays valid for the drawer's lifetime; initialise and windowResized update the
    // values.
    const float* getDrawingAreaSize() override { return drawingAreaSize; }
    const float* getWindowSize() override { return windowSize; }
    const ImageInfo* getImage(const std::wstring& name) override;

    /// Renders a character the font lacks into its current page, or a new page when full.
    GlyphMap::iterator glyphFor(wchar_t character, FontEntry& font, const std::wstring& fontName) override;

    /// The fonts loaded so far, by name.
    const std::map<std::wstring, FontEntry>& getFonts() const { return core.allFonts(); }

private:
    // One linked program, its "base" sampler location, and the uniform locations
    // addShaderParameter looked up by name. Both locations are -1 when the uniform is absent.
    struct ShaderRecord {
        unsigned int program = 0;
        int baseLocation = -1;
        std::map<std::wstring, int> parameters;
    };

    void createFrameBuffer();
    void loadDefaultLine();
    /// Held from construction until initialise hands it to loadSingleImage.
    ImageData defaultLine;
    /// Pads, uploads and frees the pixels.
    GLDrawingCore::Upload uploadTexture(uint8_t* pixels, int width, int height,
                                        GLDrawingCore::Pixels layout = GLDrawingCore::Pixels::Rgba);
    /// loadTextureAtlas for pixels of either layout (fonts hand over coverage pages).
    void loadAtlasPicture(uint8_t* pixels, int width, int height, const TextureAtlas& atlas,
                          GLDrawingCore::Pixels layout);
    /// Loads an orthographic projection and leaves the model-view matrix selected.
    static void setProjection(float left, float right, float bottom, float top);
    /// Binds through the cache; true when it actually bound.
    bool bindTexture(unsigned int texture, bool selectUnit);
    // Draws a width × height quad from the current origin, with texture coordinates s0, t0 to s1,
    // t1.
    void drawImageQuad(const ImageInfo& image, float width, float height, float s0, float t0, float s1, float t1,
                       const ThreeFloats& colour, float alpha);
    /// The whole image at its pixel size, in the current transform.
    void drawWholeImageQuad(const ImageInfo& image, const ThreeFloats& colour, float alpha);
    // Shared by drawRotatedImage and drawSprites.
    void drawRotatedQuad(const ImageInfo& image, const TwoFloats& position, float angle, const TwoFloats& pivot,
                         const TwoFloats& scale, const ThreeFloats& colour, float alpha);
    // Draws each glyph placement of a laid-out text as an image.
    void drawPlacements(const TextLayout& layout, const TwoFloats& position, float scale, const ThreeFloats& colour,
                        float alpha);
    // Writes the info log of a shader or, when isProgram is set, a program.
    void logInfoLog(unsigned int object, bool isProgram);

    // 1280×720 until initialise fits the configured drawing area.
    float drawingAreaSize[2] = {1280.0f, 720.0f};
    float windowSize[2] = {1280.0f, 720.0f};
    // The window-pixel rectangle the drawing area fills, with bars around it when the shapes
    // differ.
    drawing::Viewport viewport;
    GLDrawingCore core;
    // Always holds an entry under the empty name from the constructor, unless that entry is
    // released.
    std::map<std::wstring, ShaderRecord> shaders;
    // Laid out again on every drawText call.
    TextLayout scratchLayout;
    // 0 when no frame buffer could be created.
    unsigned int frameBuffer = 0;
    // The texture the drawer last bound, or 0 when unknown. It is reset after any call that may
    // bind behind it.
    unsigned int boundTexture = 0;
    // Empty while the fixed-function pipeline is in use.
    std::wstring currentShaderName;
    std::map<int, CustomBlendMode*> customBlendModes;
    /// The pictures of the sprite list being drawn, by its table's index.
    std::vector<const ImageInfo*> spritePictures;
};
