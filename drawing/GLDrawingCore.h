#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "drawing/Drawer.h"
#include "drawing/FontAtlas.h"
#include "drawing/TextureAtlas.h"

/// What both OpenGL renderers keep alike: pictures by name, fonts with their glyph pages,
/// texture upload and the frame buffer the application can draw into. The renderers log
/// and keep their own bound-texture caches: every call here that touches a texture leaves
/// texture 0 bound.
class GLDrawingCore {
public:
    /// A picture as it went to OpenGL, padded to power-of-two sides.
    struct Upload {
        GLuint texture = 0;
        int textureWidth = 0;
        int textureHeight = 0;
        bool padded = false; ///< the picture's sides were not powers of two
    };

    /// How the bytes of an upload are laid out: RGBA, or one coverage byte a pixel standing for
    /// white premultiplied by it (glyph pages).
    enum class Pixels { Rgba, Coverage };
    /// Pads the picture, uploads it (smooth, clamped at the edges) and frees the pixels with delete[].
    /// Coverage pictures (glyph pages, square powers of two) go up unpadded.
    Upload upload(uint8_t* pixels, int width, int height, Pixels layout = Pixels::Rgba);
    /// A texture from pixels whose sides are powers of two already; the pixels stay the caller's.
    GLuint createTexture(const uint8_t* rgbaPixels, int width, int height);
    /// A texture from coverage bytes that samples as white premultiplied by the coverage; the bytes stay the caller's.
    GLuint createCoverageTexture(const uint8_t* coverage, int width, int height);
    /// Writes coverage bytes into a texture made by createCoverageTexture with their top-left at (x, y).
    void writeCoverage(GLuint texture, int x, int y, int width, int height, const uint8_t* coverage);

    /// The picture under the name; null when there is none.
    const ImageInfo* findImage(const std::wstring& name) const;
    /// The first registration of a name stays; true when this one did.
    bool registerImage(const std::wstring& name, const ImageInfo& image) { return images.emplace(name, image).second; }
    /// Registers the whole upload under the name, or deletes its texture when the name is taken.
    void registerSingleImage(const std::wstring& name, int width, int height, const Upload& upload);
    /// Registers every atlas entry on the upload; deletes the texture when no entry was new.
    void registerAtlas(const TextureAtlas& atlas, int width, int height, const Upload& upload);
    /// Deletes the picture's texture and forgets every name on it; the texture deleted, 0 for an unknown name.
    GLuint releaseImage(const std::wstring& name);

    enum class FontLoad { NoFile, AlreadyLoaded, Failed, Loaded };
    /// The renderer's atlas load for a glyph page: coverage bytes (freed with delete[]), side, the atlas.
    using GlyphPageLoad = std::function<void(uint8_t* coverage, int side, const FontAtlas& atlas)>;
    /// Builds the font's atlas and hands its page to `loadPage`; `path` gets the file found.
    FontLoad loadFont(const GlyphPageLoad& loadPage, const std::wstring& fileName, float size,
                      const std::wstring& fontName, std::wstring& path);
    const std::map<std::wstring, FontEntry>& allFonts() const { return fonts; }
    /// False when no font has the name.
    bool releaseFont(const std::wstring& fontName) { return fonts.erase(fontName) != 0; }
    /// The font under the name; null when there is none.
    FontEntry* findFont(const std::wstring& fontName);
    /// Renders a character the font's atlas lacks; a glyph without entry or pixels could not be made.
    static MissingGlyph renderMissingGlyph(wchar_t character, FontEntry& font);
    /// Puts a rendered glyph into the font's current page, or a new page when it brought one,
    /// and registers its picture.
    GlyphMap::iterator addGlyph(wchar_t character, FontEntry& font, const MissingGlyph& glyph);

    /// The objects of the frame buffer the application draws into, with its colour texture.
    struct FrameBuffer {
        GLuint frameBuffer = 0;
        GLuint texture = 0;
        bool complete = false;
    };
    /// The OpenGL 3.0 entry points, or those of EXT_framebuffer_object (older drivers).
    enum class FrameBufferApi { Core, Extension };
    /// Makes the frame buffer of the drawing area's size and registers its texture under `imageName`;
    /// leaves the window's frame buffer bound. None (frameBuffer 0) when the driver lacks the entry points.
    /// Nothing tests depth, so it has no depth buffer; its texture holds one clear texel until
    /// `sizeFrameBuffer` (most programs never draw into it, and a full-size texture is 3.7 MB at 1280 × 720).
    FrameBuffer createFrameBuffer(int width, int height, FrameBufferApi api, const std::wstring& imageName);
    /// Gives the frame buffer's texture its full size before the first drawing into it; leaves texture 0 bound.
    void sizeFrameBuffer();

    bool smoothTextures = true;
    /// Whether coverage may be kept as one intensity byte a texel; when off, or when the context refuses,
    /// coverage textures are RGBA filled from a small buffer.
    bool intensityTextures = true;
    /// Builds the glyph atlases (FreeType unless a test puts another in).
    FontAtlas::Creator* fontAtlasCreator;

    GLDrawingCore();

private:
    /// Filtering as `smoothTextures` says and clamping at the edges, for the bound texture.
    void setTextureParameters() const;
    bool coverageAsIntensity() const;

    bool intensityRefused = false;        ///< the context had no intensity textures
    GLuint unsizedFrameBufferTexture = 0; ///< the frame buffer's texture while it holds its one clear texel
    int frameBufferWidth = 0;
    int frameBufferHeight = 0;
    std::map<std::wstring, ImageInfo> images;
    std::map<std::wstring, FontEntry> fonts;
};
