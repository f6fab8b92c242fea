#pragma once

#include <GL/glew.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/Drawer.h"
#include "drawing/DrawingMath.h"
#include "drawing/FontAtlas.h"
#include "drawing/GLDrawingCore.h"
#include "drawing/GLESMatrix.h"
#include "drawing/GLESBatch.h"
#include "drawing/GLESTextCache.h"
#include "drawing/ImageData.h"
#include "drawing/TextLayout.h"

/// The shader renderer: GLSL 1.20 programs and one streamed vertex buffer, in the part of
/// OpenGL that maps onto OpenGL ES 2.0. Draws are placed on the CPU and collected into a
/// batch that goes to the GPU in one call whenever the texture, blend state, program,
/// viewport or target changes, and at the end of the frame; it draws the same picture as
/// GLImmediateDrawer, in the same order.
class GLESDrawer : public Drawer, public TextLayout::MissingGlyphCallback {
public:
    /// `defaultLine`: the decoded picture registered as "-default-line-" by initialise (the drawer takes it).
    explicit GLESDrawer(ImageData defaultLine);
    ~GLESDrawer() override;
    GLESDrawer(const GLESDrawer&) = delete;
    GLESDrawer& operator=(const GLESDrawer&) = delete;

    /// Whether the current context offers OpenGL 2.0 and vertex-array objects (call before constructing).
    static bool isSupported();

    void initialise(int windowWidth, int windowHeight, const AppSettings& settings) override;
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
    /// Also ages the text cache: texts not drawn for GLESTextCache::maxAge frames are dropped.
    void endFrame() override;
    void windowResized(int width, int height) override;
    void captureScreen(std::vector<uint8_t>& out) override;
    /// The empty name selects "-default-shader-".
    void useShader(const std::wstring& name) override;
    void setShaderParameter(const std::wstring& parameterName, float value) override;
    void setBlendMode(int mode) override;
    void addCustomBlendMode(int id, CustomBlendMode* mode) override;
    void drawImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& scale,
                   const ThreeFloats& colour, float alpha) override;
    void drawRotatedImage(const std::wstring& name, const TwoFloats& position, float angle, const TwoFloats& pivot,
                          const TwoFloats& scale, const ThreeFloats& colour, float alpha) override;
    /// Adds every sprite to the batch in order, placed as drawRotatedImage places it.
    void drawSprites(const SpriteList& sprites) override;
    void drawSubImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& subPosition,
                      const TwoFloats& subSize, const TwoFloats& scale, const ThreeFloats& colour,
                      float alpha) override;
    void drawTiledImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& size,
                        const TwoFloats& textureOffset, const TwoFloats& textureScale, const ThreeFloats& colour,
                        float alpha) override;
    /// Draws the layout from cached glyph quads, rebuilt whenever the placements change.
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
    const float* getDrawingAreaSize() override { return drawingArea; }
    const float* getWindowSize() override { return windowSize; }
    const ImageInfo* getImage(const std::wstring& name) override;

    /// Renders a character the font's atlas lacks into its texture (or a new one).
    GlyphMap::iterator glyphFor(wchar_t character, FontEntry& font, const std::wstring& fontName) override;

    /// Whether the layout's glyphs are held in the text cache.
    bool isTextCached(const TextLayout& layout) const { return textCache.contains(&layout); }
    size_t cachedTextCount() const { return textCache.size(); }
    /// Draw calls sent to OpenGL since the drawer was made (for tests and benchmarks).
    unsigned long drawCallCount() const { return batch.drawCalls(); }
    /// One batch as it went to OpenGL, for benchmarks that replay a frame without the drawer.
    struct RecordedBatch {
        GLuint texture = 0;
        GLuint program = 0;
        bool textured = true;
        std::vector<GLESVertex> vertices;
    };
    /// Keeps a copy of every batch drawn from now on in `out`; null stops.
    void recordBatches(std::vector<RecordedBatch>* out) { recordedBatches = out; }

private:
    static constexpr const wchar_t* defaultShaderName = L"-default-shader-";
    static constexpr const wchar_t* defaultLineName = L"-default-line-";
    /// The default program's partner for draws without a texture (fills, gradients).
    static constexpr const wchar_t* untexturedShaderName = L"-untextured-shader-";

    /// A linked program with the locations of the standard uniforms and of its parameters.
    struct Shader {
        GLuint program = 0;
        GLint projectionMatrix = -1;
        GLint modelviewMatrix = -1;
        GLint colour = -1;
        GLint baseTexture = -1;
        GLint textureExists = -1;
        GLint useVertexColour = -1;
        std::map<std::wstring, GLint> parameters;
        unsigned int projectionVersion = 0; ///< the projection it last received
        bool modelviewIsIdentity = false;
        float lastTextureExists = -1.0f;
        float lastUseVertexColour = -1.0f;
    };

    static bool initialiseGlew();
    static bool hasOpenGL2();
    static bool hasVertexArrayObjects();

    /// Sends what was collected, then pads, uploads and frees the pixels.
    GLDrawingCore::Upload uploadTexture(uint8_t* pixels, int width, int height,
                                        GLDrawingCore::Pixels layout = GLDrawingCore::Pixels::Rgba);
    /// loadTextureAtlas for pixels of either layout (fonts hand over coverage pages).
    void loadAtlasPicture(uint8_t* pixels, int width, int height, const TextureAtlas& atlas,
                          GLDrawingCore::Pixels layout);
    void createFrameBuffer();
    void loadDefaultLine();
    /// Held from construction until initialise hands it to loadSingleImage.
    ImageData defaultLine;
    void setProjection(const GLESMatrix& projection);

    /// Sends the collected quads to OpenGL with the current program, texture and projection.
    void flush();
    /// Makes the batch draw from the texture (0 and untextured for fills); a change flushes
    /// first. True when the texture was bound anew, as the bound-texture cache tells.
    bool useTexture(GLuint texture, bool textured);
    /// Whether there is a program to draw with.
    bool canDraw() const { return currentShader != nullptr && currentShader->program != 0; }
    bool usingDefaultShader() const { return currentShaderName.empty() || currentShaderName == defaultShaderName; }
    /// A program other than the default one reads its colour from "avlColour": each of its
    /// draws goes out alone, with that uniform set as before.
    void finishDraw(const float* uniformColour, float useVertexColour);
    /// Room for one more quad in the batch, flushing it when full.
    GLESVertex* nextQuad();
    void drawImageQuad(const ImageInfo& image, const GLESAffine& placement, const ThreeFloats& colour, float alpha);
    const ImageInfo* findImage(const std::wstring& name) const;
    const ImageInfo* lineImage(const std::wstring& name) const;
    void drawLayout(const TextLayout& layout, const TwoFloats& position, float scale, const ThreeFloats& colour,
                    float alpha);
    bool layOut(const std::wstring& text, const std::wstring& fontName, TextLayout& layout, float maxWidth,
                int alignment, float scale);

    float drawingArea[2] = {1280.0f, 720.0f};
    float windowSize[2] = {1280.0f, 720.0f};
    float viewport[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GLDrawingCore core;
    std::map<std::wstring, Shader> shaders;
    TextLayout scratchLayout;
    GLuint frameBuffer = 0;
    GLuint boundTexture = 0;
    bool batchTextured = true;
    std::wstring currentShaderName;
    Shader* currentShader = nullptr;
    /// The program OpenGL draws with now (the untextured one stands in for the default).
    GLuint activeProgram = 0;
    std::map<int, CustomBlendMode*> customBlendModes;

    GLESMatrix projection;
    unsigned int projectionVersion = 1;
    GLESAffine modelview;
    /// What the next flush tells the program: 1 except for a lone draw of another program.
    float batchUseVertexColour = 1.0f;
    GLESBatch batch;
    /// The pictures of the sprite list being drawn, by its table's index.
    std::vector<const ImageInfo*> spritePictures;
    std::vector<RecordedBatch>* recordedBatches = nullptr;
    GLESTextCache textCache;
};
