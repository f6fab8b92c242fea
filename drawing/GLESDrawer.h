#pragma once

#include <GL/glew.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/Drawer.h"
#include "drawing/FontAtlas.h"
#include "drawing/GLESMatrix.h"
#include "drawing/GLESTextCache.h"
#include "drawing/GLESVertexArrays.h"
#include "drawing/TextLayout.h"

/// The shader renderer: GLSL 1.20 programs, vertex buffers and vertex-array objects, in the
/// part of OpenGL that maps onto OpenGL ES 2.0. Every image's quad lives in a static buffer
/// made at load time, so drawing an image only sets uniforms; it draws the same picture as
/// GLImmediateDrawer.
class GLESDrawer : public Drawer, public TextLayout::MissingGlyphCallback {
public:
    /// An image record plus the vertex array that holds its quad and the quad's first vertex.
    struct GLESImageInfo : ImageInfo {
        GLuint vertexArray = 0;
        GLint firstVertex = 0;
    };

    GLESDrawer();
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
    void beginFrame() override;
    /// Also ages the text cache: texts not drawn for GLESTextCache::maxAge frames are dropped.
    void endFrame() override;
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
    void drawSubImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& subPosition,
                      const TwoFloats& subSize, const TwoFloats& scale, const ThreeFloats& colour,
                      float alpha) override;
    void drawTiledImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& size,
                        const TwoFloats& textureOffset, const TwoFloats& textureScale, const ThreeFloats& colour,
                        float alpha) override;
    /// Draws the layout from a cached vertex array, rebuilt whenever the placements change.
    void drawTextWithLayout(const std::wstring& text, const std::wstring& fontName, TextLayout& layout,
                            const TwoFloats& position, float maxWidth, int alignment, float scale,
                            const ThreeFloats& colour, float alpha) override;
    void drawText(const std::wstring& text, const std::wstring& fontName, const TwoFloats& position, float maxWidth,
                  int alignment, float scale, const ThreeFloats& colour, float alpha) override;
    void drawLine(const std::wstring& imageName, const TwoFloats& start, const TwoFloats& end,
                  const ThreeFloats& colour, float alpha) override;
    /// Uploads every drawn segment and draws them with one call.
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

private:
    static constexpr const wchar_t* defaultShaderName = L"-default-shader-";
    static constexpr const wchar_t* defaultLineName = L"-default-line-";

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
        float lastTextureExists = -1.0f;
        float lastUseVertexColour = -1.0f;
    };

    static bool initialiseGlew();
    static bool hasOpenGL2();
    static bool hasVertexArrayObjects();

    GLuint uploadTexture(uint8_t* rgbaPixels, int width, int height, int& textureWidth, int& textureHeight);
    /// Registers the image (first registration of a name wins) with a vertex array of its own.
    void registerImage(const std::wstring& name, GLESImageInfo image);
    void createFrameBuffer();
    void loadDefaultLine();
    void setProjection(const GLESMatrix& projection);

    /// Prepares the current program for a draw; false when there is nothing to draw with.
    bool prepareDraw(const GLESMatrix& placement, float textureExists, float useVertexColour);
    void setColour(const ThreeFloats& colour, float alpha);
    void bindVertexArray(GLuint vertexArray);
    /// Binds through the bound-texture cache; true when it actually bound.
    bool bindTexture(GLuint texture);
    void drawImageQuad(const GLESImageInfo& image, const GLESMatrix& placement, const ThreeFloats& colour, float alpha);
    const GLESImageInfo* findImage(const std::wstring& name) const;
    const GLESImageInfo* lineImage(const std::wstring& name) const;
    void drawLayout(const TextLayout& layout, const TwoFloats& position, float scale, const ThreeFloats& colour,
                    float alpha);
    bool layOut(const std::wstring& text, const std::wstring& fontName, TextLayout& layout, float maxWidth,
                int alignment, float scale);

    float drawingArea[2] = {1280.0f, 720.0f};
    float windowSize[2] = {1280.0f, 720.0f};
    float viewport[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::map<std::wstring, GLESImageInfo> images;
    std::map<std::wstring, Shader> shaders;
    std::map<std::wstring, FontEntry> fonts;
    TextLayout scratchLayout;
    GLuint frameBuffer = 0;
    GLuint frameBufferDepth = 0;
    GLuint boundTexture = 0;
    std::wstring currentShaderName;
    Shader* currentShader = nullptr;
    FontAtlas::Creator* fontAtlasCreator;
    std::map<int, CustomBlendMode*> customBlendModes;
    bool smoothTextures = true;

    GLESMatrix projection;
    unsigned int projectionVersion = 1;
    GLESMatrix modelview;
    GLuint currentVertexArray = 0;
    /// Vertex arrays made for images, by id: released with the images' texture.
    std::map<GLuint, GLESVertexArray> imageVertexArrays;
    GLESVertexArray fillArray;
    GLESVertexArray subImageArray;
    GLESVertexArray connectedLineArray;
    GLESTextCache textCache;
};
