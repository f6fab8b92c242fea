/*
 * Sets up the fixed-function OpenGL state and manages the drawer's resources: pictures, texture
 * atlases, font pages, shader programs, the frame buffer and blend modes. Pictures, fonts and the
 * frame buffer are stored by core. This file keeps the shader table, the blend-mode table and
 * boundTexture, the id the drawer takes to be bound. Core calls that upload or render into a
 * texture can change the binding behind that cache, so boundTexture is reset to 0 after each one.
 * initialise must run with the context current before the other calls, because it loads GLEW's
 * entry points, sets the viewport and projection, and registers the default line picture.
 */
#include "drawing/GLImmediateDrawer.h"

#include <GL/glew.h>

#include <cstdlib>
#include <string>

#include "drawing/FreetypeFontAtlas.h"
#include "helper/AppSettings.h"
#include "helper/DebugLog.h"
#include "helper/UTF8File.h"

namespace {
// The name every DEBUG_LOG in this file passes; the drawing file passes the same one.
const wchar_t* const kSource = L"drawing/GLImmediateDrawer.cpp";
// The name the constructor's picture is registered under. drawLine and drawConnectedLines fall
// back to it when their image is not found.
const wchar_t* const kDefaultLine = L"-default-line-";
// Only asked so the log tells what the card can hold; nothing depends on it.
const int kProbeTextureSide = 2048;

// Empty input returns an empty string without calling the converter.
std::string utf8(const std::wstring& text) {
    std::string bytes;
    if (!text.empty()) UTF8File::wstringToChar(text, bytes);
    return bytes;
}

// A null from glGetString gives an empty string. Otherwise each byte is widened to one wchar_t,
// with no UTF-8 decoding.
std::wstring glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? std::wstring(text, text + std::char_traits<char>::length(reinterpret_cast<const char*>(text)))
                : std::wstring();
}

void blendEquationAdd() {
    // glBlendEquation is a GLEW function pointer. When it is null, the blend equation is left as
    // it is.
    if (glBlendEquation) glBlendEquation(GL_FUNC_ADD);
}
} // namespace

GLImmediateDrawer::GLImmediateDrawer(ImageData line) : defaultLine(line) {
    // Registers a record under the empty name, with program 0 and base location -1, so lookups
    // made while no shader is in use find a record.
    shaders[L""] = ShaderRecord();
}

// Textures, programs and the frame buffer end with the OpenGL context.
GLImmediateDrawer::~GLImmediateDrawer() {
    delete[] defaultLine.pixels; // never initialised: the picture was not handed over
}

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

    // Makes GLEW load entry points even when the driver does not list them. A failed glewInit is
    // only logged; the pointers may then stay null, and later calls test them before use.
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

    // The maximum size and the proxy-texture probe are only logged.
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    DEBUG_LOG(kSource, 115, L"GLImmediateDrawer: GL_MAX_TEXTURE_SIZE = " << maxTextureSize);
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, kProbeTextureSide, kProbeTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    GLint proxyWidth = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &proxyWidth);
    DEBUG_LOG(kSource, 120, L"GLImmediateDrawer: GL_TEXTURE_WIDTH = " << proxyWidth);

    // The whole window is cleared to black before the viewport is narrowed, so the letterbox bars
    // stay black.
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    // Stored so resetViewport, setViewport and windowResized can return to the fitted rectangle.
    viewport = fit.viewport;
    if (fit.letterBoxed) {
        DEBUG_LOG(kSource, 128,
                  L"GLImmediateDrawer: KeepRatio; setting viewport to: " << viewport.x << L"x" << viewport.y << L" : "
                                                                         << viewport.width << L"x" << viewport.height);
        glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
                   static_cast<GLsizei>(viewport.height));
    }

    createFrameBuffer();

    // With bottom = height and top = 0, y grows downward. For a 1280×720 area, (0, 0) is the
    // top-left corner and (0, 720) the bottom-left.
    setProjection(0.0f, drawingAreaSize[0], drawingAreaSize[1], 0.0f);
    // setProjection left the model-view matrix selected, so this resets model-view.
    glLoadIdentity();

    glShadeModel(GL_SMOOTH);
    glClearDepth(1.0);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_TEXTURE_2D);
    // Colours are sent premultiplied by alpha, so the source factor is one. For example,
    // half-transparent white adds (0.5, 0.5, 0.5) to half of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);

    // Loads only when nothing is registered under that name yet, so a second initialise does not
    // load the picture again.
    if (!core.findImage(kDefaultLine)) loadDefaultLine();
}

void GLImmediateDrawer::createFrameBuffer() {
    // A frame buffer the size of the drawing area, through the EXT entry points.
    const GLDrawingCore::FrameBuffer target =
        core.createFrameBuffer(static_cast<int>(drawingAreaSize[0]), static_cast<int>(drawingAreaSize[1]),
                               GLDrawingCore::FrameBufferApi::Extension, getFrameBufferImageName());
    // Cleared so the next bindTexture really binds, whatever core left bound.
    boundTexture = 0;
    // With id 0, frameBuffer stays 0 and bindFrameBuffer does nothing. An incomplete frame buffer
    // is still kept; only the log differs.
    if (target.frameBuffer == 0) {
        DEBUG_LOG(kSource, 156, L"GLImmediateDrawer: Could not create frame buffer.");
        return;
    }
    frameBuffer = target.frameBuffer;
    if (target.complete)
        DEBUG_LOG(kSource, 180, L"GLImmediateDrawer: Frame buffer initialised.");
    else
        DEBUG_LOG(kSource, 182, L"GLImmediateDrawer: Could not create frame buffer.");
}

void GLImmediateDrawer::loadDefaultLine() {
    // The member is emptied before the pixels go to loadSingleImage, which takes them, so the
    // drawer no longer holds them.
    const ImageData line = defaultLine;
    defaultLine = ImageData{};
    loadSingleImage(line.pixels, line.width, line.height, kDefaultLine);
}

GLDrawingCore::Upload GLImmediateDrawer::uploadTexture(uint8_t* pixels, int width, int height,
                                                       GLDrawingCore::Pixels layout) {
    // Core decides whether the picture must be padded. padded reports it, along with the texture's
    // actual size, which the log compares with the image size.
    const GLDrawingCore::Upload upload = core.upload(pixels, width, height, layout);
    boundTexture = 0; // the upload leaves no texture bound
    if (upload.padded) {
        DEBUG_LOG(kSource, 214, L"GLImmediateDrawer: Image is not power-of-two. Making it so.");
        DEBUG_LOG(kSource, 215,
                  L"GLImmediateDrawer: Updated image dimensions: "
                      << width << L"x" << height << L"(image) : " << upload.textureWidth << L"x" << upload.textureHeight
                      << L"(texture)");
    }
    return upload;
}

void GLImmediateDrawer::loadSingleImage(uint8_t* rgbaPixels, int width, int height, const std::wstring& name) {
    DEBUG_LOG(kSource, 231, L"GLImmediateDrawer: Loading single image: " << name);
    // On a null pointer or a non-positive size, the pixels are freed (delete[] of null does
    // nothing) and nothing is registered.
    if (!rgbaPixels || width <= 0 || height <= 0) {
        DEBUG_LOG(kSource, 233,
                  L"GLImmediateDrawer: loadSingleImage() could not load image << " << name << L" No data passed in!");
        delete[] rgbaPixels;
        return;
    }
    // The upload runs before registration, and the image is registered with its own size, not the
    // texture's.
    core.registerSingleImage(name, width, height, uploadTexture(rgbaPixels, width, height));
    DEBUG_LOG(kSource, 247, L"GLImmediateDrawer: Single image " << name << L" loaded.");
}

void GLImmediateDrawer::loadTextureAtlas(uint8_t* rgbaPixels, int width, int height, const TextureAtlas& atlas) {
    loadAtlasPicture(rgbaPixels, width, height, atlas, GLDrawingCore::Pixels::Rgba);
}

void GLImmediateDrawer::loadAtlasPicture(uint8_t* pixels, int width, int height, const TextureAtlas& atlas,
                                         GLDrawingCore::Pixels layout) {
    // The name comes from the atlas's first image, or is empty when the atlas has none.
    std::wstring atlasName = atlas.numImages > 0 && atlas.images ? atlas.images[0].atlasName : std::wstring();
    DEBUG_LOG(kSource, 252, L"GLImmediateDrawer: Loading texture atlas: " << atlasName);
    DEBUG_LOG(kSource, 253, L"GLImmediateDrawer: Atlas num images: " << atlas.numImages);
    DEBUG_LOG(kSource, 254, L"GLImmediateDrawer: Atlas dimensions: " << width << L"x" << height);
    // Same rule as loadSingleImage: bad input frees the pixels and registers nothing.
    if (!pixels || width <= 0 || height <= 0) {
        DEBUG_LOG(kSource, 256,
                  L"GLImmediateDrawer: loadTextureAtlas() could not load image << " << atlasName
                                                                                    << L" No data passed in!");
        delete[] pixels;
        return;
    }
    core.registerAtlas(atlas, width, height, uploadTexture(pixels, width, height, layout));
    DEBUG_LOG(kSource, 270, L"GLImmediateDrawer: TextureAtlas image " << atlasName << L" loaded.");
}

void GLImmediateDrawer::releaseImage(const std::wstring& name) {
    DEBUG_LOG(kSource, 274, L"GLImmediateDrawer: Releasing image " << name);
    // Core returns the released texture id, or 0 when no image has that name.
    const GLuint texture = core.releaseImage(name);
    if (texture == 0) {
        DEBUG_LOG(kSource, 277, L"GLImmediateDrawer: Could not find image " << name << L" to release.");
        return;
    }
    // A later texture may get the same id: the cache must not claim it is bound.
    if (boundTexture == texture) boundTexture = 0;
    DEBUG_LOG(kSource, 286, L"GLImmediateDrawer: Image " << name << L" released.");
}

void GLImmediateDrawer::loadShader(const std::wstring& vertexSource, const std::wstring& fragmentSource,
                                   const std::wstring& name) {
    DEBUG_LOG(kSource, 291, L"GLImmediateDrawer: Loading shader " << name);
    // Without both shader entry points nothing is compiled and no record is made.
    if (!canSupport(Shaders)) {
        DEBUG_LOG(kSource, 293,
                  L"GLImmediateDrawer: System does not support shaders. Shader " << name << L" not loaded.");
        return;
    }
    // The UTF-8 strings must outlive the pointers passed to glShaderSource.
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
    // Compile and link failures are only logged. The program is still registered below, so a
    // failed shader shows up only in the log.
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
    // The sampler named "base". It is -1 when the program has none, and OpenGL ignores uniform
    // calls at -1.
    record.baseLocation = glGetUniformLocation(program, "base");
    // A record already under this name is replaced.
    shaders[name] = record;
    DEBUG_LOG(kSource, 336, L"GLImmediateDrawer: Shader " << name << L" loaded.");
}

void GLImmediateDrawer::logInfoLog(unsigned int object, bool isProgram) {
    // atof reads the leading number of the version string, so "2.1 ..." gives 2.1 and logging goes
    // ahead, while "1.5 ..." or an empty string stops it here.
    if (std::atof(utf8(glText(GL_VERSION)).c_str()) < 2.0) return;
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    DEBUG_LOG(kSource, 346, L"infologLength = " << length);
    if (length <= 0) return;
    // The reported length includes the terminating zero. The string is cut back to written, which
    // does not count it.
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
    // Acts on the shader useShader last chose, so call useShader first. operator[] creates an
    // empty record when the name is unknown.
    ShaderRecord& record = shaders[currentShaderName];
    // -1 is stored when the entry point is missing or the program has no such uniform; glUniform1f
    // ignores that location.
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
    // The record is erased even when its program is 0 or glDeleteProgram is missing.
    if (glDeleteProgram && found->second.program != 0) glDeleteProgram(found->second.program);
    shaders.erase(found);
    DEBUG_LOG(kSource, 375, L"GLImmediateDrawer: Shader " << name << L" released.");
}

void GLImmediateDrawer::loadFont(const std::wstring& fileName, float size, const std::wstring& fontName) {
    DEBUG_LOG(kSource, 379, L"GLImmediateDrawer: Loading font face " << fileName << L" to " << fontName);
    std::wstring path;
    // Core passes each square coverage page it builds to this callback, which uploads it as an
    // atlas in coverage layout.
    switch (core.loadFont(
        [this](uint8_t* coverage, int side, const FontAtlas& atlas) {
            loadAtlasPicture(coverage, side, side, atlas, GLDrawingCore::Pixels::Coverage);
        },
        fileName, size, fontName, path)) {
    case GLDrawingCore::FontLoad::NoFile:
        // The log names the file asked for, so a missing font is easy to place.
        DEBUG_LOG(kSource, 383, L"GLImmediateDrawer: Font file " << fileName << L" doesn't exist.");
        return;
    case GLDrawingCore::FontLoad::AlreadyLoaded:
        DEBUG_LOG(kSource, 387, L"GLImmediateDrawer: Font " << fontName << L" loaded."); // the first load stays
        return;
    case GLDrawingCore::FontLoad::Failed:
        DEBUG_LOG(kSource, 393, L"GLImmediateDrawer: Could not load font file: " << path);
        return;
    case GLDrawingCore::FontLoad::Loaded:
        DEBUG_LOG(kSource, 403, L"GLImmediateDrawer: Font " << fontName << L" loaded.");
        return;
    }
}

void GLImmediateDrawer::releaseFont(const std::wstring& fontName) {
    DEBUG_LOG(kSource, 407, L"GLImmediateDrawer: Releasing font " << fontName);
    if (!core.releaseFont(fontName)) {
        DEBUG_LOG(kSource, 409, L"GLImmediateDrawer: Could not find font " << fontName << L" to release.");
        return;
    }
    DEBUG_LOG(kSource, 412, L"GLImmediateDrawer: Font " << fontName << L" released.");
}

void GLImmediateDrawer::setFontAtlasCreator(FontAtlas::Creator* creator) {
    // A null creator restores the FreeType creator.
    core.fontAtlasCreator = creator ? creator : &FreetypeFontAtlas::creator;
}

// Called back by TextLayout when a character is not in the font. font.glyphs.end() tells the
// caller the glyph could not be made.
GlyphMap::iterator GLImmediateDrawer::glyphFor(wchar_t character, FontEntry& font, const std::wstring& fontName) {
    DEBUG_LOG(kSource, 416, L"GLImmediateDrawer: Loading missing glyph " << character << L" to font " << fontName);
    const MissingGlyph glyph = GLDrawingCore::renderMissingGlyph(character, font);
    // With no glyph entry or no pixels, the font is left unchanged.
    if (!glyph.entry || !glyph.pixels) {
        DEBUG_LOG(kSource, 420,
                  L"GLImmediateDrawer: Could not load missing glyph: " << character << L" for font: " << fontName);
        return font.glyphs.end();
    }
    if (glyph.newTexture)
        DEBUG_LOG(kSource, 426, L"GLImmediateDrawer: Need new atlas to accommodate missing glyph.");
    else
        DEBUG_LOG(kSource, 430, L"GLImmediateDrawer: Inserting glyph into existing atlas.");
    auto added = core.addGlyph(character, font, glyph);
    boundTexture = 0; // the page was bound to receive the glyph, then unbound
    if (glyph.newTexture)
        DEBUG_LOG(kSource, 441, L"GLImmediateDrawer: New atlas initialised.");
    else
        DEBUG_LOG(kSource, 443, L"GLImmediateDrawer: Glyph inserted into existing atlas.");
    return added;
}

void GLImmediateDrawer::beginFrame() {
    // Depth is cleared as well, though depth testing is off. glLoadIdentity acts on model-view,
    // which setProjection leaves selected, and it drops every translate, scale and rotate of the
    // last frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
}

void GLImmediateDrawer::endFrame() {
    // Reset so the next frame's first bind is a real one, even if other code bound textures
    // between frames.
    boundTexture = 0;
}

void GLImmediateDrawer::captureScreen(std::vector<uint8_t>& out) {
    // Waits until drawing has finished, so the read sees the whole frame.
    glFinish();
    int width = static_cast<int>(windowSize[0]);
    int height = static_cast<int>(windowSize[1]);
    // The window, not the drawing area, is read: 1280×720 gives 1280 × 720 × 3 = 2,764,800 bytes.
    // Rows come out bottom row first, as glReadPixels returns them.
    out.assign(static_cast<size_t>(width) * height * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1); // rows are packed exactly width × 3 bytes
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, out.data());
}

void GLImmediateDrawer::useShader(const std::wstring& name) {
    // The name is recorded even without shader support, so setShaderParameter and drawImageQuad
    // use it either way.
    currentShaderName = name;
    if (!glUseProgram) return;
    if (name.empty())
        glUseProgram(0);
    else
        glUseProgram(shaders[name].program);
}

void GLImmediateDrawer::setShaderParameter(const std::wstring& parameterName, float value) {
    ShaderRecord& record = shaders[currentShaderName];
    // Only parameters registered with addShaderParameter are set. glUniform1f acts on the program
    // in use, so this shader must be current.
    auto found = record.parameters.find(parameterName);
    if (found != record.parameters.end() && glUniform1f) glUniform1f(found->second, value);
}

void GLImmediateDrawer::setBlendMode(int mode) {
    // Mode 0 is source-alpha blending and mode 1 is additive. Both replace the premultiplied
    // function initialise set. Any other number goes to the custom table.
    if (mode == 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        blendEquationAdd();
    } else if (mode == 1) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        blendEquationAdd();
    } else {
        auto found = customBlendModes.find(mode);
        // A missing id or a null pointer leaves blending as it was.
        if (found == customBlendModes.end() || !found->second) {
            DEBUG_LOG(kSource, 487, L"GLImmediateDrawer: Could not find custom blend mode: " << mode);
            return;
        }
        found->second->apply();
    }
}

void GLImmediateDrawer::addCustomBlendMode(int id, CustomBlendMode* mode) {
    // emplace keeps the first mode registered under an id. The drawer only stores the pointer and
    // never deletes it.
    customBlendModes.emplace(id, mode);
}

bool GLImmediateDrawer::canSupport(Feature feature) {
    switch (feature) {
    case Shaders: {
        // Both the ARB uniform entry point and glCreateShader must be present.
        bool supported = glUniform1iARB != nullptr && glCreateShader != nullptr;
        DEBUG_LOG(kSource, 719, L"GLImmediateDrawer: canSupport(Shaders): " << supported);
        return supported;
    }
    case FrameBuffer: DEBUG_LOG(kSource, 723, L"GLImmediateDrawer: canSupport(FrameBuffer): " << true); return true;
    case VertexArrayObjects:
        DEBUG_LOG(kSource, 726, L"GLImmediateDrawer: canSupport(VertexArrayObjects): " << true);
        return true;
    }
    // Reached only for a value outside the three features.
    return false;
}
