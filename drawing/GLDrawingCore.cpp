/*
 * Turns pictures and glyph coverage into OpenGL textures and keeps the names that draw them, the
 * loaded fonts and the application's frame buffer. Pictures pass through upload, which pads RGBA
 * to power-of-two sides and sends coverage pages as they are. They then go through
 * registerSingleImage or registerAtlas, which delete the texture when no name took it. Coverage
 * goes up as one intensity byte a texel while allowed and until the context refuses, and otherwise
 * as RGBA through a small strip buffer. loadFont makes a font's first page; renderMissingGlyph
 * then addGlyph add later glyphs to the current page or a new one.
 */
#include "drawing/GLDrawingCore.h"

#include <algorithm>
#include <vector>

#include "drawing/DrawingMath.h"
#include "drawing/FreetypeFontAtlas.h"

// Points at a static object, so the core never frees the creator.
GLDrawingCore::GLDrawingCore() : fontAtlasCreator(&FreetypeFontAtlas::creator) {}

namespace {
/// Whether every pixel has the same value in all four channels, as glyph pages (white premultiplied by coverage) do.
bool isGrey(const uint8_t* rgbaPixels, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = rgbaPixels + 4 * i;
        // Each colour byte must equal alpha: (128, 128, 128, 128) passes, while (255, 255, 255,
        // 128), white not premultiplied, returns false at once.
        if (p[0] != p[3] || p[1] != p[3] || p[2] != p[3]) return false;
    }
    return true;
}

/// Stores a grey picture as one intensity byte per texel, a quarter of the memory, which samples to the very
/// same four channels; false when the context has no intensity textures (the caller then stores RGBA).
bool uploadAsIntensity(const uint8_t* rgbaPixels, int width, int height) {
    const size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    // A 32 × 32 picture has 1024 pixels, under the 4096 of 64 × 64, so it returns false and the
    // caller stores RGBA.
    if (pixelCount < 64 * 64 || !isGrey(rgbaPixels, pixelCount)) return false;
    std::vector<uint8_t> intensity(pixelCount);
    // Alpha is kept, and on a grey picture it equals every other channel.
    for (size_t i = 0; i < pixelCount; ++i) intensity[i] = rgbaPixels[4 * i + 3];
    // Pending errors are drained first so the check after the upload sees only this upload's
    // error.
    while (glGetError() != GL_NO_ERROR) {}
    // Rows of one byte a texel need not be multiples of four bytes long; the default of 4 is put
    // back right after.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_INTENSITY8, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, intensity.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // A refusal here only makes the caller store RGBA; it does not set intensityRefused.
    return glGetError() == GL_NO_ERROR;
}

/// Writes coverage bytes into the bound RGBA texture as white premultiplied by them, a few rows at a
/// time through a small buffer, so no RGBA copy of a whole page is ever made.
void writeCoverageAsRgba(int x, int y, int width, int height, const uint8_t* coverage) {
    if (width <= 0 || height <= 0) return;
    // A strip holds about 16384 pixels (64 KB of RGBA): width 512 gives 32 rows, and any width
    // above 16384 still gets one row.
    const int stripRows = std::max(1, 16384 / width);
    // Sized for one strip, or for the whole height when that is shorter.
    std::vector<uint8_t> strip(static_cast<size_t>(width) * static_cast<size_t>(std::min(stripRows, height)) * 4);
    // RGBA rows are four bytes a texel, so alignment 4 always fits them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int top = 0; top < height; top += stripRows) {
        // The last strip may be short: height 100 with 32-row strips goes up as 32, 32, 32 and 4
        // rows.
        const int rows = std::min(stripRows, height - top);
        const uint8_t* from = coverage + static_cast<size_t>(top) * static_cast<size_t>(width);
        const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(width);
        for (size_t i = 0; i < count; ++i) {
            strip[4 * i] = strip[4 * i + 1] = strip[4 * i + 2] = strip[4 * i + 3] = from[i];
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
}
} // namespace

GLuint GLDrawingCore::createTexture(const uint8_t* rgbaPixels, int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Null pixels only allocate RGBA storage; otherwise intensity is tried when allowed, and RGBA
    // is used whenever that declines.
    if (rgbaPixels == nullptr || !coverageAsIntensity() || !uploadAsIntensity(rgbaPixels, width, height)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgbaPixels);
    }
    // Set after the image, on the texture still bound.
    setTextureParameters();
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

void GLDrawingCore::setTextureParameters() const {
    const GLint filter = smoothTextures ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool GLDrawingCore::coverageAsIntensity() const {
    // Both the switch and the absence of an earlier refusal are needed.
    return intensityTextures && !intensityRefused;
}

GLuint GLDrawingCore::createCoverageTexture(const uint8_t* coverage, int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    bool stored = false;
    if (coverageAsIntensity()) {
        // An intensity texel samples as the same byte in all four channels: white premultiplied by it.
        while (glGetError() != GL_NO_ERROR) {}
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_INTENSITY8, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, coverage);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        stored = glGetError() == GL_NO_ERROR;
        // A refusal sticks: this and every later coverage texture and writeCoverage go the RGBA
        // way.
        intensityRefused = !stored;
    }
    if (!stored) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The storage is allocated empty and then filled strip by strip, so no whole-page RGBA
        // copy exists; null coverage leaves it unfilled.
        if (coverage != nullptr) writeCoverageAsRgba(0, 0, width, height, coverage);
    }
    setTextureParameters();
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

void GLDrawingCore::writeCoverage(GLuint texture, int x, int y, int width, int height, const uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Chooses by the current setting, the same test createCoverageTexture used.
    if (coverageAsIntensity()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_LUMINANCE, GL_UNSIGNED_BYTE, coverage);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        writeCoverageAsRgba(x, y, width, height, coverage);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

GLDrawingCore::Upload GLDrawingCore::upload(uint8_t* pixels, int width, int height, Pixels layout) {
    // Glyph pages are square powers of two already, so the texture size is the picture size.
    if (layout == Pixels::Coverage) {
        Upload result;
        result.textureWidth = width;
        result.textureHeight = height;
        result.texture = createCoverageTexture(pixels, width, height);
        // OpenGL has copied the bytes by now, so they can go.
        delete[] pixels;
        return result;
    }
    uint8_t* rgbaPixels = pixels;
    drawing::PaddedImage padded = drawing::padToPowerOfTwo(rgbaPixels, width, height);
    Upload result;
    result.textureWidth = padded.textureWidth;
    result.textureHeight = padded.textureHeight;
    result.padded = padded.pixels != nullptr;
    result.texture =
        createTexture(padded.pixels ? padded.pixels.get() : rgbaPixels, result.textureWidth, result.textureHeight);
    // The caller's pixels are freed either way; the padded copy is held by the smart pointer and
    // goes with it.
    delete[] rgbaPixels;
    return result;
}

const ImageInfo* GLDrawingCore::findImage(const std::wstring& name) const {
    auto found = images.find(name);
    return found == images.end() ? nullptr : &found->second;
}

void GLDrawingCore::registerSingleImage(const std::wstring& name, int width, int height, const Upload& upload) {
    ImageInfo image;
    image.width = static_cast<float>(width);
    image.height = static_cast<float>(height);
    // The share of the padded texture the picture covers: 300 × 200 padded to 512 × 256 gives
    // 0.586 and 0.781.
    image.texWidth = static_cast<float>(width) / static_cast<float>(upload.textureWidth);
    image.texHeight = static_cast<float>(height) / static_cast<float>(upload.textureHeight);
    image.texture = upload.texture;
    if (!registerImage(name, image)) {
        // The name keeps its first picture; this texture would never be drawn.
        GLuint texture = upload.texture;
        glDeleteTextures(1, &texture);
    }
}

void GLDrawingCore::registerAtlas(const TextureAtlas& atlas, int width, int height, const Upload& upload) {
    // Atlas entries are fractions of the picture; fx and fy rescale them to the padded texture.
    const float fx = static_cast<float>(width) / static_cast<float>(upload.textureWidth);
    const float fy = static_cast<float>(height) / static_cast<float>(upload.textureHeight);
    bool used = false;
    // A null image list counts as no entries.
    for (int i = 0; i < atlas.numImages && atlas.images != nullptr; ++i) {
        const AtlasImage& entry = atlas.images[i];
        ImageInfo image;
        image.width = entry.width * static_cast<float>(width);
        image.height = entry.height * static_cast<float>(height);
        // With width 300 on a 512-wide texture, entry x 0.5 gives texX 0.5 × 300 / 512 ≈ 0.293.
        image.texX = entry.x * fx;
        image.texY = entry.y * fy;
        image.texWidth = entry.width * fx;
        image.texHeight = entry.height * fy;
        image.texture = upload.texture;
        // registerImage comes first so it runs for every entry; with `used ||` first it would be
        // skipped after the first success.
        used = registerImage(entry.name, image) || used;
    }
    if (!used) {
        GLuint texture = upload.texture;
        glDeleteTextures(1, &texture);
    }
}

GLuint GLDrawingCore::releaseImage(const std::wstring& name) {
    auto found = images.find(name);
    if (found == images.end()) {
        return 0;
    }
    GLuint texture = found->second.texture;
    // The texture goes first, then every name on it, which for an atlas is all its entries.
    glDeleteTextures(1, &texture);
    // An atlas shares its texture among many names: they all go with it.
    std::erase_if(images, [texture](const auto& entry) { return entry.second.texture == texture; });
    return texture;
}

GLDrawingCore::FontLoad GLDrawingCore::loadFont(const GlyphPageLoad& loadPage, const std::wstring& fileName, float size,
                                                const std::wstring& fontName, std::wstring& path) {
    // The file is looked for before the name is checked, so a missing file reports NoFile even for
    // a loaded name, and `path` is set in both cases.
    path = findFontFile(fileName);
    if (path.empty()) {
        return FontLoad::NoFile;
    }
    if (fonts.count(fontName) != 0) {
        // The first load of a name stays, as with pictures.
        return FontLoad::AlreadyLoaded;
    }
    // The entry is made before the atlas so the creator fills the entry's own glyph map in place.
    FontEntry& font = fonts[fontName];
    font.atlas = fontAtlasCreator->create(path, size, font.glyphs, fontName);
    if (!font.atlas || font.glyphs.empty()) {
        // The failed entry goes, so the name can be loaded again.
        fonts.erase(fontName);
        return FontLoad::Failed;
    }
    const int side = font.atlas->getAtlasSize();
    // The coverage bytes pass to the callback, which frees them with delete[].
    loadPage(font.atlas->takePixels(), side, *font.atlas);
    // The page's texture is found through the glyph with the smallest character, whose image the
    // callback registered; when none was registered, no texture is recorded.
    if (const ImageInfo* first = findImage(font.glyphs.begin()->second.imageName)) {
        font.currentTexture = first->texture;
        font.textures.push_back(first->texture);
    }
    return FontLoad::Loaded;
}

FontEntry* GLDrawingCore::findFont(const std::wstring& fontName) {
    auto found = fonts.find(fontName);
    return found == fonts.end() ? nullptr : &found->second;
}

MissingGlyph GLDrawingCore::renderMissingGlyph(wchar_t character, FontEntry& font) {
    MissingGlyph glyph;
    if (font.atlas) {
        glyph = font.atlas->loadMissingGlyph(character, font.glyphs);
    }
    return glyph;
}

GlyphMap::iterator GLDrawingCore::addGlyph(wchar_t character, FontEntry& font, const MissingGlyph& glyph) {
    const int side = font.atlas->getAtlasSize();
    const AtlasImage& entry = *glyph.entry;
    // A new page goes up whole at side × side and becomes current, so later glyphs are written
    // into it.
    if (glyph.newTexture) {
        font.currentTexture = createCoverageTexture(glyph.pixels.get(), side, side);
        font.textures.push_back(font.currentTexture);
    } else {
        // Entry fractions times the side give the pixel corner: x 0.25 on a 512 page is 128.
        writeCoverage(font.currentTexture, static_cast<int>(entry.x * static_cast<float>(side)),
                      static_cast<int>(entry.y * static_cast<float>(side)), glyph.width, glyph.height,
                      glyph.pixels.get());
    }
    ImageInfo image;
    image.width = entry.width * static_cast<float>(side);
    image.height = entry.height * static_cast<float>(side);
    // Coverage pages are unpadded squares, so fractions of the atlas are already fractions of the
    // texture.
    image.texX = entry.x;
    image.texY = entry.y;
    image.texWidth = entry.width;
    image.texHeight = entry.height;
    image.texture = font.currentTexture;
    // When the name is taken, the first picture stays.
    registerImage(entry.name, image);
    // end() when the atlas did not record the character.
    return font.glyphs.find(character);
}

GLDrawingCore::FrameBuffer GLDrawingCore::createFrameBuffer(int width, int height, FrameBufferApi api,
                                                            const std::wstring& imageName) {
    // The extension's entry points take the same arguments and constants as the core ones.
    const bool core = api == FrameBufferApi::Core;
    // Chosen at run time through the GLEW function pointers.
    const PFNGLGENFRAMEBUFFERSPROC genFramebuffers = core ? glGenFramebuffers : glGenFramebuffersEXT;
    const PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = core ? glBindFramebuffer : glBindFramebufferEXT;
    const PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D =
        core ? glFramebufferTexture2D : glFramebufferTexture2DEXT;
    const PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus =
        core ? glCheckFramebufferStatus : glCheckFramebufferStatusEXT;
    FrameBuffer result;
    // Without the gen entry point or with an empty size, the all-zero FrameBuffer comes back and
    // nothing is made.
    if (genFramebuffers == nullptr || width <= 0 || height <= 0) {
        return result;
    }
    genFramebuffers(1, &result.frameBuffer);
    bindFramebuffer(GL_FRAMEBUFFER, result.frameBuffer);
    glGenTextures(1, &result.texture);
    glBindTexture(GL_TEXTURE_2D, result.texture);
    // Drawn before anything was drawn into it, the image shows nothing, as a cleared full-size one would.
    const uint8_t clear[4] = {0, 0, 0, 0};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    // Only one frame buffer texture waits to be sized; a later call replaces it.
    unsizedFrameBufferTexture = result.texture;
    frameBufferWidth = width;
    frameBufferHeight = height;
    // Always linear and clamped, whatever smoothTextures says.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, result.texture, 0);

    ImageInfo image;
    image.width = static_cast<float>(width);
    image.height = static_cast<float>(height);
    image.texture = result.texture;
    // Registered at the full drawing size, although the texture holds one texel until
    // sizeFrameBuffer.
    registerImage(imageName, image);

    // Checked while the frame buffer is still bound.
    result.complete = checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindTexture(GL_TEXTURE_2D, 0);
    bindFramebuffer(GL_FRAMEBUFFER, 0);
    return result;
}

void GLDrawingCore::sizeFrameBuffer() {
    // Does nothing once sized or when no frame buffer was made.
    if (unsizedFrameBufferTexture == 0) return;
    glBindTexture(GL_TEXTURE_2D, unsizedFrameBufferTexture);
    // Level 0 gets its full size with undefined contents; the texture object stays the same, so
    // the attachment and the registered name still hold.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frameBufferWidth, frameBufferHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    unsizedFrameBufferTexture = 0;
}
