#include "drawing/GLImmediateDrawer.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <cstdlib>
#include <string>

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/FreetypeFontAtlas.h"
#include "helper/AppSettings.h"
#include "helper/DebugLog.h"
#include "helper/UTF8File.h"
#include "drawing/LinePictures.h"

namespace {
const wchar_t* const kSource = L"drawing/GLImmediateDrawer.cpp";
const wchar_t* const kDefaultLine = L"-default-line-";
const wchar_t* const kFrameBufferImage = L"-frame-buffer-image-";
const float kDegreesPerRadian = 57.2957763671875f;
// Only asked so the log tells what the card can hold; nothing depends on it.
const int kProbeTextureSide = 2048;

std::string utf8(const std::wstring& text) {
    std::string bytes;
    if (!text.empty()) UTF8File::wstringToChar(text, bytes);
    return bytes;
}

std::wstring glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? std::wstring(text, text + std::char_traits<char>::length(reinterpret_cast<const char*>(text)))
                : std::wstring();
}

// Multitexture and blend-equation entry points come through GLEW; without GLEW the
// drawer carries on with what OpenGL 1.1 offers.
void texCoord(float s, float t) {
    if (glMultiTexCoord2f)
        glMultiTexCoord2f(GL_TEXTURE0, s, t);
    else
        glTexCoord2f(s, t);
}

void selectTextureUnit0() {
    if (glActiveTexture) glActiveTexture(GL_TEXTURE0);
}

void blendEquationAdd() {
    if (glBlendEquation) glBlendEquation(GL_FUNC_ADD);
}

void premultipliedColour(const ThreeFloats& colour, float alpha) {
    glColor4f(colour.x * alpha, colour.y * alpha, colour.z * alpha, alpha);
}

void setProjection(float left, float right, float bottom, float top) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(left, right, bottom, top);
    glMatrixMode(GL_MODELVIEW);
}
} // namespace

GLImmediateDrawer::GLImmediateDrawer() : fontAtlasCreator(&FreetypeFontAtlas::creator) {
    shaders[L""] = ShaderRecord();
}

// Textures, programs and the frame buffer end with the OpenGL context.
GLImmediateDrawer::~GLImmediateDrawer() = default;

void GLImmediateDrawer::initialise(int windowWidth, int windowHeight, const AppSettings& settings) {
    drawing::Fit fit = drawing::fitDrawingArea(windowWidth, windowHeight, settings.drawingWidth, settings.drawingHeight,
                                               settings.scaleMode);
    windowSize[0] = static_cast<float>(windowWidth);
    windowSize[1] = static_cast<float>(windowHeight);
    drawingAreaSize[0] = fit.area.x;
    drawingAreaSize[1] = fit.area.y;
    DEBUG_LOG(kSource, 96, L"GLImmediateDrawer: Window dimensions: " << windowWidth << L"x" << windowHeight);
    DEBUG_LOG(kSource, 97,
              L"GLImmediateDrawer: Drawing area dimensions: " << drawingAreaSize[0] << L"x" << drawingAreaSize[1]);

    glewExperimental = GL_TRUE;
    GLenum glewError = glewInit();
    if (glewError != GLEW_OK) {
        std::string text = reinterpret_cast<const char*>(glewGetErrorString(glewError));
        DEBUG_LOG(kSource, 103, L"GLImmediateDrawer: Could not initialise GLEW: " << text);
    } else {
        std::string version = reinterpret_cast<const char*>(glewGetString(GLEW_VERSION));
        DEBUG_LOG(kSource, 107, L"GLImmediateDrawer: GLEW initalised. Using version: " << version);
    }
    DEBUG_LOG(kSource, 110,
              L"GLImmediateDrawer: OpenGL implementation = " << glText(GL_VENDOR) << L" : " << glText(GL_RENDERER)
                                                             << L" : " << glText(GL_VERSION));

    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    DEBUG_LOG(kSource, 115, L"GLImmediateDrawer: GL_MAX_TEXTURE_SIZE = " << maxTextureSize);
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, kProbeTextureSide, kProbeTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    GLint proxyWidth = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &proxyWidth);
    DEBUG_LOG(kSource, 120, L"GLImmediateDrawer: GL_TEXTURE_WIDTH = " << proxyWidth);

    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    viewport = fit.viewport;
    if (fit.letterBoxed) {
        DEBUG_LOG(kSource, 128,
                  L"GLImmediateDrawer: KeepRatio; setting viewport to: " << viewport.x << L"x" << viewport.y << L" : "
                                                                         << viewport.width << L"x" << viewport.height);
        glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
                   static_cast<GLsizei>(viewport.height));
    }

    createFrameBuffer();

    setProjection(0.0f, drawingAreaSize[0], drawingAreaSize[1], 0.0f);
    glLoadIdentity();

    glShadeModel(GL_SMOOTH);
    glClearDepth(1.0);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);

    if (!getImage(kDefaultLine)) loadDefaultLine();
}

void GLImmediateDrawer::createFrameBuffer() {
    GLsizei width = static_cast<GLsizei>(drawingAreaSize[0]);
    GLsizei height = static_cast<GLsizei>(drawingAreaSize[1]);
    if (!glGenFramebuffersEXT || !glGenRenderbuffersEXT) {
        DEBUG_LOG(kSource, 156, L"GLImmediateDrawer: Could not create frame buffer.");
        return;
    }
    glGenFramebuffersEXT(1, &frameBuffer);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, frameBuffer);
    GLuint depthBuffer = 0;
    glGenRenderbuffersEXT(1, &depthBuffer);
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, depthBuffer);
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT, width, height);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, depthBuffer);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, texture, 0);
    registerImage(kFrameBufferImage,
                  ImageInfo{drawingAreaSize[0], drawingAreaSize[1], 0.0f, 0.0f, 1.0f, 1.0f, texture});

    if (glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT)
        DEBUG_LOG(kSource, 180, L"GLImmediateDrawer: Frame buffer initialised.");
    else
        DEBUG_LOG(kSource, 182, L"GLImmediateDrawer: Could not create frame buffer.");
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

void GLImmediateDrawer::loadDefaultLine() {
    ImageData line = SDL2_0ImageLoader().loadImageFromMemory(immediateLinePng, immediateLinePngSize);
    loadSingleImage(line.pixels, line.width, line.height, kDefaultLine);
}

unsigned int GLImmediateDrawer::createTexture(const uint8_t* rgbaPixels, int width, int height) {
    GLint filter = smoothTextures ? GL_LINEAR : GL_NEAREST;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgbaPixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTexture = 0;
    return texture;
}

unsigned int GLImmediateDrawer::uploadTexture(uint8_t* rgbaPixels, int width, int height, int& textureWidth,
                                              int& textureHeight) {
    drawing::PaddedImage padded = drawing::padToPowerOfTwo(rgbaPixels, width, height);
    textureWidth = padded.textureWidth;
    textureHeight = padded.textureHeight;
    if (padded.pixels) {
        DEBUG_LOG(kSource, 214, L"GLImmediateDrawer: Image is not power-of-two. Making it so.");
        DEBUG_LOG(kSource, 215,
                  L"GLImmediateDrawer: Updated image dimensions: " << width << L"x" << height << L"(image) : "
                                                                   << textureWidth << L"x" << textureHeight
                                                                   << L"(texture)");
    }
    unsigned int texture = createTexture(padded.pixels ? padded.pixels.get() : rgbaPixels, textureWidth, textureHeight);
    delete[] rgbaPixels;
    return texture;
}

void GLImmediateDrawer::registerImage(const std::wstring& name, const ImageInfo& info) {
    images.emplace(name, info); // the first registration of a name stays
}

void GLImmediateDrawer::loadSingleImage(uint8_t* rgbaPixels, int width, int height, const std::wstring& name) {
    DEBUG_LOG(kSource, 231, L"GLImmediateDrawer: Loading single image: " << name);
    if (!rgbaPixels || width <= 0 || height <= 0) {
        DEBUG_LOG(kSource, 233,
                  L"GLImmediateDrawer: loadSingleImage() could not load image << " << name << L" No data passed in!");
        delete[] rgbaPixels;
        return;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    GLuint texture = uploadTexture(rgbaPixels, width, height, textureWidth, textureHeight);
    if (images.count(name)) {
        glDeleteTextures(1, &texture); // the name keeps its first image; this one has no use
    } else {
        float w = static_cast<float>(width);
        float h = static_cast<float>(height);
        registerImage(name, ImageInfo{w, h, 0.0f, 0.0f, w / textureWidth, h / textureHeight, texture});
    }
    DEBUG_LOG(kSource, 247, L"GLImmediateDrawer: Single image " << name << L" loaded.");
}

void GLImmediateDrawer::loadTextureAtlas(uint8_t* rgbaPixels, int width, int height, const TextureAtlas& atlas) {
    std::wstring atlasName = atlas.numImages > 0 && atlas.images ? atlas.images[0].atlasName : std::wstring();
    DEBUG_LOG(kSource, 252, L"GLImmediateDrawer: Loading texture atlas: " << atlasName);
    DEBUG_LOG(kSource, 253, L"GLImmediateDrawer: Atlas num images: " << atlas.numImages);
    DEBUG_LOG(kSource, 254, L"GLImmediateDrawer: Atlas dimensions: " << width << L"x" << height);
    if (!rgbaPixels || width <= 0 || height <= 0) {
        DEBUG_LOG(kSource, 256,
                  L"GLImmediateDrawer: loadTextureAtlas() could not load image << " << atlasName
                                                                                    << L" No data passed in!");
        delete[] rgbaPixels;
        return;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    GLuint texture = uploadTexture(rgbaPixels, width, height, textureWidth, textureHeight);
    float fx = static_cast<float>(width) / textureWidth;
    float fy = static_cast<float>(height) / textureHeight;
    for (int i = 0; i < atlas.numImages && atlas.images; ++i) {
        const AtlasImage& entry = atlas.images[i];
        registerImage(entry.name, ImageInfo{entry.width * width, entry.height * height, entry.x * fx, entry.y * fy,
                                            entry.width * fx, entry.height * fy, texture});
    }
    DEBUG_LOG(kSource, 270, L"GLImmediateDrawer: TextureAtlas image " << atlasName << L" loaded.");
}

void GLImmediateDrawer::releaseImage(const std::wstring& name) {
    DEBUG_LOG(kSource, 274, L"GLImmediateDrawer: Releasing image " << name);
    auto found = images.find(name);
    if (found == images.end()) {
        DEBUG_LOG(kSource, 277, L"GLImmediateDrawer: Could not find image " << name << L" to release.");
        return;
    }
    GLuint texture = found->second.texture;
    glDeleteTextures(1, &texture);
    // A later texture may get the same id: the cache must not claim it is bound.
    if (boundTexture == texture) boundTexture = 0;
    images.erase(found);
    std::erase_if(images, [texture](const auto& entry) { return entry.second.texture == texture; });
    DEBUG_LOG(kSource, 286, L"GLImmediateDrawer: Image " << name << L" released.");
}

void GLImmediateDrawer::loadShader(const std::wstring& vertexSource, const std::wstring& fragmentSource,
                                   const std::wstring& name) {
    DEBUG_LOG(kSource, 291, L"GLImmediateDrawer: Loading shader " << name);
    if (!canSupport(Shaders)) {
        DEBUG_LOG(kSource, 293,
                  L"GLImmediateDrawer: System does not support shaders. Shader " << name << L" not loaded.");
        return;
    }
    std::string vertexText = utf8(vertexSource);
    std::string fragmentText = utf8(fragmentSource);
    const char* vertexPointer = vertexText.c_str();
    const char* fragmentPointer = fragmentText.c_str();
    GLuint vertexShader = glCreateShader(GL_VERTEX_SHADER);
    GLuint fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(vertexShader, 1, &vertexPointer, nullptr);
    glShaderSource(fragmentShader, 1, &fragmentPointer, nullptr);
    glCompileShader(vertexShader);
    glCompileShader(fragmentShader);
    GLint status = GL_FALSE;
    glGetShaderiv(vertexShader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE)
        DEBUG_LOG(kSource, 309, L"GLImmediateDrawer: loadShader(); Could not compile Vertex shader " << name);
    glGetShaderiv(fragmentShader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE)
        DEBUG_LOG(kSource, 312, L"GLImmediateDrawer: loadShader(); Could not compile Fragment shader " << name);

    GLuint program = glCreateProgram();
    if (program == 0) {
        DEBUG_LOG(kSource, 316, L"GLImmediateDrawer: Could not create shader program for shader " << name);
        return;
    }
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_FALSE) DEBUG_LOG(kSource, 323, L"GLImmediateDrawer: loadShader(); Could not link shader " << name);

    DEBUG_LOG(kSource, 325, L"Vertex shader infolog for " << name);
    logInfoLog(vertexShader, false);
    DEBUG_LOG(kSource, 327, L"Fragment shader infolog for " << name);
    logInfoLog(fragmentShader, false);
    DEBUG_LOG(kSource, 329, L"Shader program infolog for " << name);
    logInfoLog(program, true);

    ShaderRecord record;
    record.program = program;
    record.baseLocation = glGetUniformLocation(program, "base");
    shaders[name] = record;
    DEBUG_LOG(kSource, 336, L"GLImmediateDrawer: Shader " << name << L" loaded.");
}

void GLImmediateDrawer::logInfoLog(unsigned int object, bool isProgram) {
    if (std::atof(utf8(glText(GL_VERSION)).c_str()) < 2.0) return;
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    DEBUG_LOG(kSource, 346, L"infologLength = " << length);
    if (length <= 0) return;
    std::string text(static_cast<size_t>(length), '\0');
    GLsizei written = 0;
    if (isProgram)
        glGetProgramInfoLog(object, length, &written, text.data());
    else
        glGetShaderInfoLog(object, length, &written, text.data());
    text.resize(static_cast<size_t>(written));
    std::wstring wide;
    if (!text.empty()) UTF8File::charToWstring(text, wide);
    DEBUG_LOG(kSource, 357, wide);
}

void GLImmediateDrawer::addShaderParameter(const std::wstring& parameterName) {
    ShaderRecord& record = shaders[currentShaderName];
    int location = glGetUniformLocation ? glGetUniformLocation(record.program, utf8(parameterName).c_str()) : -1;
    record.parameters[parameterName] = location;
}

void GLImmediateDrawer::releaseShader(const std::wstring& name) {
    DEBUG_LOG(kSource, 367, L"GLImmediateDrawer: Releasing shader " << name);
    auto found = shaders.find(name);
    if (found == shaders.end()) {
        DEBUG_LOG(kSource, 370, L"GLImmediateDrawer: Could not find shader " << name << L" to release.");
        return;
    }
    if (glDeleteProgram && found->second.program != 0) glDeleteProgram(found->second.program);
    shaders.erase(found);
    DEBUG_LOG(kSource, 375, L"GLImmediateDrawer: Shader " << name << L" released.");
}

void GLImmediateDrawer::loadFont(const std::wstring& fileName, float size, const std::wstring& fontName) {
    DEBUG_LOG(kSource, 379, L"GLImmediateDrawer: Loading font face " << fileName << L" to " << fontName);
    std::wstring path = findFontFile(fileName);
    if (path.empty()) {
        // The log names the file asked for, so a missing font is easy to place.
        DEBUG_LOG(kSource, 383, L"GLImmediateDrawer: Font file " << fileName << L" doesn't exist.");
        return;
    }
    if (fonts.count(fontName)) {
        DEBUG_LOG(kSource, 387, L"GLImmediateDrawer: Font " << fontName << L" loaded."); // the first load stays
        return;
    }
    FontEntry& font = fonts[fontName];
    font.atlas = fontAtlasCreator->create(path, size, font.glyphs, fontName);
    if (!font.atlas || font.glyphs.empty()) {
        DEBUG_LOG(kSource, 393, L"GLImmediateDrawer: Could not load font file: " << path);
        fonts.erase(fontName);
        return;
    }
    int side = font.atlas->getAtlasSize();
    loadTextureAtlas(font.atlas->takePixels(), side, side, *font.atlas);
    if (const ImageInfo* first = getImage(font.glyphs.begin()->second.imageName)) {
        font.currentTexture = first->texture;
        font.textures.push_back(first->texture);
    }
    DEBUG_LOG(kSource, 403, L"GLImmediateDrawer: Font " << fontName << L" loaded.");
}

void GLImmediateDrawer::releaseFont(const std::wstring& fontName) {
    DEBUG_LOG(kSource, 407, L"GLImmediateDrawer: Releasing font " << fontName);
    if (fonts.erase(fontName) == 0) {
        DEBUG_LOG(kSource, 409, L"GLImmediateDrawer: Could not find font " << fontName << L" to release.");
        return;
    }
    DEBUG_LOG(kSource, 412, L"GLImmediateDrawer: Font " << fontName << L" released.");
}

GlyphMap::iterator GLImmediateDrawer::glyphFor(wchar_t character, FontEntry& font, const std::wstring& fontName) {
    DEBUG_LOG(kSource, 416, L"GLImmediateDrawer: Loading missing glyph " << character << L" to font " << fontName);
    MissingGlyph glyph;
    if (font.atlas) glyph = font.atlas->loadMissingGlyph(character, font.glyphs);
    if (!glyph.entry || !glyph.pixels) {
        DEBUG_LOG(kSource, 420,
                  L"GLImmediateDrawer: Could not load missing glyph: " << character << L" for font: " << fontName);
        return font.glyphs.end();
    }
    int side = font.atlas->getAtlasSize();
    if (glyph.newTexture) {
        DEBUG_LOG(kSource, 426, L"GLImmediateDrawer: Need new atlas to accommodate missing glyph.");
        font.currentTexture = createTexture(glyph.pixels.get(), side, side);
        font.textures.push_back(font.currentTexture);
    } else {
        DEBUG_LOG(kSource, 430, L"GLImmediateDrawer: Inserting glyph into existing atlas.");
        bindTexture(font.currentTexture, true);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glyph.entry->x * side),
                        static_cast<GLint>(glyph.entry->y * side), glyph.width, glyph.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        glyph.pixels.get());
    }
    const AtlasImage& entry = *glyph.entry;
    registerImage(entry.name, ImageInfo{entry.width * side, entry.height * side, entry.x, entry.y, entry.width,
                                        entry.height, font.currentTexture});
    if (glyph.newTexture)
        DEBUG_LOG(kSource, 441, L"GLImmediateDrawer: New atlas initialised.");
    else
        DEBUG_LOG(kSource, 443, L"GLImmediateDrawer: Glyph inserted into existing atlas.");
    return font.glyphs.find(character);
}

void GLImmediateDrawer::beginFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
}

void GLImmediateDrawer::endFrame() {
    boundTexture = 0;
}

void GLImmediateDrawer::captureScreen(std::vector<uint8_t>& out) {
    glFinish();
    int width = static_cast<int>(windowSize[0]);
    int height = static_cast<int>(windowSize[1]);
    out.assign(static_cast<size_t>(width) * height * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1); // rows are packed exactly width × 3 bytes
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, out.data());
}

void GLImmediateDrawer::useShader(const std::wstring& name) {
    currentShaderName = name;
    if (!glUseProgram) return;
    if (name.empty())
        glUseProgram(0);
    else
        glUseProgram(shaders[name].program);
}

void GLImmediateDrawer::setShaderParameter(const std::wstring& parameterName, float value) {
    ShaderRecord& record = shaders[currentShaderName];
    auto found = record.parameters.find(parameterName);
    if (found != record.parameters.end() && glUniform1f) glUniform1f(found->second, value);
}

void GLImmediateDrawer::setBlendMode(int mode) {
    if (mode == 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        blendEquationAdd();
    } else if (mode == 1) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        blendEquationAdd();
    } else {
        auto found = customBlendModes.find(mode);
        if (found == customBlendModes.end() || !found->second) {
            DEBUG_LOG(kSource, 487, L"GLImmediateDrawer: Could not find custom blend mode: " << mode);
            return;
        }
        found->second->apply();
    }
}

void GLImmediateDrawer::addCustomBlendMode(int id, CustomBlendMode* mode) {
    customBlendModes.emplace(id, mode);
}

bool GLImmediateDrawer::bindTexture(unsigned int texture, bool selectUnit) {
    if (texture == boundTexture) return false;
    if (selectUnit) selectTextureUnit0();
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture = texture;
    return true;
}

void GLImmediateDrawer::drawImageQuad(const ImageInfo& image, float width, float height, float s0, float t0, float s1,
                                      float t1, const ThreeFloats& colour, float alpha) {
    bindTexture(image.texture, true);
    if (!currentShaderName.empty() && glUniform1i) glUniform1i(shaders[currentShaderName].baseLocation, 0);
    premultipliedColour(colour, alpha);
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
    glPushMatrix();
    glTranslatef(position.x, position.y, 0.0f);
    glScalef(scale.x, scale.y, 1.0f);
    drawWholeImageQuad(*image, colour, alpha);
    glPopMatrix();
}

void GLImmediateDrawer::drawWholeImageQuad(const ImageInfo& image, const ThreeFloats& colour, float alpha) {
    drawImageQuad(image, image.width, image.height, image.texX, image.texY, image.texX + image.texWidth,
                  image.texY + image.texHeight, colour, alpha);
}

void GLImmediateDrawer::drawRotatedImage(const std::wstring& name, const TwoFloats& position, float angle,
                                         const TwoFloats& pivot, const TwoFloats& scale, const ThreeFloats& colour,
                                         float alpha) {
    const ImageInfo* image = getImage(name);
    if (!image) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(position.x, position.y, 0.0f);
    glTranslatef(pivot.x * scale.x, pivot.y * scale.y, 0.0f);
    glRotatef(angle * kDegreesPerRadian, 0.0f, 0.0f, 1.0f);
    glTranslatef(-pivot.x * scale.x, -pivot.y * scale.y, 0.0f);
    glScalef(scale.x, scale.y, 1.0f);
    drawWholeImageQuad(*image, colour, alpha);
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
    if (bindTexture(image->texture, true)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    if (!currentShaderName.empty() && glUniform1i) glUniform1i(shaders[currentShaderName].baseLocation, 0);
    premultipliedColour(colour, alpha);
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
    auto font = fonts.find(fontName);
    if (font == fonts.end()) return;
    if (layout.empty()) layout.layout(text, font->second, maxWidth, scale, alignment, fontName, this);
    drawPlacements(layout, position, scale, colour, alpha);
}

void GLImmediateDrawer::drawText(const std::wstring& text, const std::wstring& fontName, const TwoFloats& position,
                                 float maxWidth, int alignment, float scale, const ThreeFloats& colour, float alpha) {
    auto font = fonts.find(fontName);
    if (font == fonts.end()) return;
    scratchLayout.layout(text, font->second, maxWidth, scale, alignment, fontName, this);
    drawPlacements(scratchLayout, position, scale, colour, alpha);
}

void GLImmediateDrawer::drawLine(const std::wstring& imageName, const TwoFloats& start, const TwoFloats& end,
                                 const ThreeFloats& colour, float alpha) {
    const ImageInfo* image = getImage(imageName);
    if (!image) image = getImage(kDefaultLine);
    std::optional<drawing::Quad> quad = drawing::lineQuad(start, end);
    if (!image || !quad) return;
    bindTexture(image->texture, false);
    premultipliedColour(colour, alpha);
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
    if (!image || colours.size() < n || alphas.size() < n) return;
    std::vector<drawing::StripSegment> segments = drawing::connectedLineSegments(points, widths);
    if (segments.empty()) return;
    bindTexture(image->texture, false);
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
    glTranslatef(offset.x, offset.y, 0.0f);
}

void GLImmediateDrawer::scale(const TwoFloats& factors) {
    glScalef(factors.x, factors.y, 0.0f);
}

void GLImmediateDrawer::rotate(float angle, const TwoFloats& centre) {
    glTranslatef(centre.x, centre.y, 0.0f);
    glRotatef(angle * kDegreesPerRadian, 0.0f, 0.0f, 1.0f);
    glTranslatef(-centre.x, -centre.y, 0.0f);
}

void GLImmediateDrawer::windowResized(int width, int height) {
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
    drawing::PixelRect r = drawing::viewportRectangle(position, size, area, viewport);
    glViewport(r.x, r.y, r.width, r.height);
    setProjection(0.0f, size.x, size.y, 0.0f);
}

void GLImmediateDrawer::resetViewport() {
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    setProjection(0.0f, drawingAreaSize[0], drawingAreaSize[1], 0.0f);
}

void GLImmediateDrawer::bindFrameBuffer() {
    if (!glBindFramebufferEXT || frameBuffer == 0) return;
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
    if (glBindFramebufferEXT) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    resetViewport();
}

bool GLImmediateDrawer::canSupport(Feature feature) {
    switch (feature) {
    case Shaders: {
        bool supported = glUniform1iARB != nullptr && glCreateShader != nullptr;
        DEBUG_LOG(kSource, 719, L"GLImmediateDrawer: canSupport(Shaders): " << supported);
        return supported;
    }
    case FrameBuffer: DEBUG_LOG(kSource, 723, L"GLImmediateDrawer: canSupport(FrameBuffer): " << true); return true;
    case VertexArrayObjects:
        DEBUG_LOG(kSource, 726, L"GLImmediateDrawer: canSupport(VertexArrayObjects): " << true);
        return true;
    }
    return false;
}

const ImageInfo* GLImmediateDrawer::getImage(const std::wstring& name) {
    auto found = images.find(name);
    return found == images.end() ? nullptr : &found->second;
}
