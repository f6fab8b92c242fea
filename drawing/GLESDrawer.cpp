/*
 * Implements the shader renderer on top of GLDrawingCore. initialise fits the drawing area into
 * the window, then loads the default and untextured programs, creates the streamed batch and a
 * frame buffer, sets a projection over the drawing area and registers the default line picture.
 * Image, atlas, font and glyph changes go through the core, and each one first flushes collected
 * quads and clears boundTexture, because the texture under those quads changes. Programs are
 * compiled here and kept by name in `shaders`; useShader sets currentShader and activeProgram,
 * which the other members share. Drawing must sit between beginFrame, which flushes and clears,
 * and endFrame, which flushes and ages the text cache.
 */
#include "drawing/GLESDrawer.h"

#include <cstdlib>

#include "drawing/DrawingMath.h"
#include "drawing/GLESShaderSources.h"
#include "drawing/TextureAtlas.h"
#include "drawing/FreetypeFontAtlas.h"
#include "helper/AppSettings.h"
#include "helper/DebugLog.h"
#include "helper/UTF8File.h"

namespace {

// Converts to UTF-8 bytes for the OpenGL calls that take char strings, such as shader sources and
// uniform names.
std::string toUtf8(const std::wstring& text) {
    std::string bytes;
    UTF8File::wstringToChar(text, bytes);
    return bytes;
}

// glGetString can return null, for example with no current context; the result is then an empty
// string rather than a crash in the conversion.
std::wstring glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    std::wstring wide;
    if (text != nullptr) {
        UTF8File::charToWstring(reinterpret_cast<const char*>(text), wide);
    }
    return wide;
}

} // namespace

GLESDrawer::GLESDrawer(ImageData line) : defaultLine(line) {}

GLESDrawer::~GLESDrawer() {
    delete[] defaultLine.pixels; // never initialised: the picture was not handed over
}

// The static flags make glewInit run at most once per process. Every later call, from any
// instance, returns the first outcome.
bool GLESDrawer::initialiseGlew() {
    static bool tried = false;
    static bool initialised = false;
    if (!tried) {
        tried = true;
        GLenum result = glewInit();
        if (result != GLEW_OK) {
            DEBUG_LOG(L"drawing/GLESDrawer.cpp", 71,
                      L"GLESDrawer: Could not initialise GLEW: "
                          << reinterpret_cast<const char*>(glewGetErrorString(result)));
        } else {
            initialised = true;
            DEBUG_LOG(L"drawing/GLESDrawer.cpp", 76,
                      L"GLESDrawer: GLEW initalised. Using version: "
                          << reinterpret_cast<const char*>(glewGetString(GLEW_VERSION)));
        }
    }
    return initialised;
}

bool GLESDrawer::hasOpenGL2() {
    // GLEW's version flags are only filled in by glewInit, so the && keeps them unread when
    // initialisation failed.
    return initialiseGlew() && GLEW_VERSION_2_0;
}

bool GLESDrawer::hasVertexArrayObjects() {
    return initialiseGlew() && GLEW_ARB_vertex_array_object;
}

// This is static so a caller can test the context before building a drawer. Both OpenGL 2.0 and
// vertex-array objects are required.
bool GLESDrawer::isSupported() {
    return hasOpenGL2() && hasVertexArrayObjects();
}

void GLESDrawer::initialise(int windowWidth, int windowHeight, const AppSettings& settings) {
    // The fit gives the drawing area and the viewport for the chosen scale mode. drawingArea takes
    // fit.area, so it can differ from the sizes in the settings.
    const drawing::Fit fit = drawing::fitDrawingArea(windowWidth, windowHeight, settings.drawingWidth,
                                                     settings.drawingHeight, settings.scaleMode);
    windowSize[0] = static_cast<float>(windowWidth);
    windowSize[1] = static_cast<float>(windowHeight);
    drawingArea[0] = fit.area.x;
    drawingArea[1] = fit.area.y;
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 99,
              L"GLESDrawer: Window dimensions: " << windowSize[0] << L"x" << windowSize[1]);
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 101,
              L"GLESDrawer: Drawing area dimensions: " << drawingArea[0] << L"x" << drawingArea[1]);

    initialiseGlew();
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 105,
              L"GLESDrawer: OpenGL implementation = " << glText(GL_VENDOR) << L" : " << glText(GL_RENDERER) << L" : "
                                                      << glText(GL_VERSION));
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 110, L"GLESDrawer: GL_MAX_TEXTURE_SIZE = " << maxTextureSize);

    // Clearing the whole window before any narrowing of the viewport leaves the letterbox bars
    // black.
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    viewport[0] = fit.viewport.x;
    viewport[1] = fit.viewport.y;
    viewport[2] = fit.viewport.width;
    viewport[3] = fit.viewport.height;
    // The viewport array is always filled from the fit, but OpenGL is only narrowed to it when the
    // area is letterboxed; otherwise the full window set above stays.
    if (fit.letterBoxed) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 121,
                  L"GLESDrawer: KeepRatio; setting viewport to: " << viewport[0] << L"x" << viewport[1] << L" : "
                                                                  << viewport[2] << L"x" << viewport[3]);
        glViewport(static_cast<GLint>(viewport[0]), static_cast<GLint>(viewport[1]), static_cast<GLsizei>(viewport[2]),
                   static_cast<GLsizei>(viewport[3]));
    }

    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 128, L"GLESDrawer: Loading default shader.");
    // Both programs are built before useShader selects the default, so the first draw has a
    // program.
    loadShader(glesDefaultVertexShader, glesDefaultFragmentShader, defaultShaderName);
    loadShader(glesUntexturedVertexShader, glesUntexturedFragmentShader, untexturedShaderName);
    useShader(defaultShaderName);
    if (shaders.count(defaultShaderName) != 0) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 132, L"GLESDrawer: Default shader loaded.");
    } else {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 134,
                  L"GLESDrawer: Could not load default shader. Will not be able to draw anything :(");
    }

    // The created() check keeps a second initialise from building the batch again.
    if (hasVertexArrayObjects() && !batch.created()) {
        // Every operation draws through the one streamed vertex array of the batch.
        batch.create();
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 140, L"GLESDrawer: fillRect() VAO initialised.");
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 142, L"GLESDrawer: drawSubImage()/drawTiledImage() VAO initialised.");
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 144, L"GLESDrawer: Connected line VAO initialised.");
    }

    // This must follow the assignment of drawingArea, because the frame buffer takes its size.
    createFrameBuffer();

    // Drawing coordinates run from 0 to the drawing-area size on each axis, whatever the window or
    // viewport size is.
    setProjection(GLESMatrix::orthographic(0.0f, drawingArea[0], drawingArea[1], 0.0f));
    modelview = GLESAffine();
    glDisable(GL_DEPTH_TEST);
    // Source colour is taken as it is (GL_ONE), unlike setBlendMode's modes 0 and 1, which
    // multiply by source alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);

    // The lookup keeps a repeated initialise from registering the line twice; loadDefaultLine has
    // already emptied defaultLine by then anyway.
    if (core.findImage(defaultLineName) == nullptr) {
        loadDefaultLine();
    }
}

void GLESDrawer::createFrameBuffer() {
    const GLDrawingCore::FrameBuffer target =
        core.createFrameBuffer(static_cast<int>(drawingArea[0]), static_cast<int>(drawingArea[1]),
                               GLDrawingCore::FrameBufferApi::Core, getFrameBufferImageName());
    // Making the target can change which texture is bound, so the cache is cleared before any
    // further draw trusts it.
    boundTexture = 0;
    // Without the core frame-buffer entry points (OpenGL 3.0) there is nothing to bind.
    if (target.frameBuffer == 0) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 165, L"GLESDrawer: Could not create frame buffer.");
        return;
    }
    // frameBuffer stays 0 when creation fails, but an incomplete buffer is still kept.
    frameBuffer = target.frameBuffer;
    if (target.complete) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 193, L"GLESDrawer: Frame buffer initialised.");
    } else {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 195, L"GLESDrawer: Could not create frame buffer.");
    }
}

void GLESDrawer::loadDefaultLine() {
    // The copy is taken and the member cleared before the hand-over. uploadTexture frees the
    // pixels, so this keeps the destructor from freeing them again.
    const ImageData line = defaultLine;
    defaultLine = ImageData{};
    loadSingleImage(line.pixels, line.width, line.height, defaultLineName);
}

GLDrawingCore::Upload GLESDrawer::uploadTexture(uint8_t* pixels, int width, int height, GLDrawingCore::Pixels layout) {
    // Quads already collected may draw from the texture bound now.
    flush();
    // Padding is reported in the result. For example, a 100x60 image would be logged with its
    // texture sizes, such as 128x64.
    const GLDrawingCore::Upload upload = core.upload(pixels, width, height, layout);
    // The upload leaves no texture bound: the cache must not claim otherwise.
    boundTexture = 0;
    if (upload.padded) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 215, L"GLESDrawer: Image is not power-of-two. Making it so.");
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 216,
                  L"GLESDrawer: Updated image dimensions: " << width << L"x" << height << L"(image) : "
                                                            << upload.textureWidth << L"x" << upload.textureHeight
                                                            << L"(texture)");
    }
    return upload;
}

void GLESDrawer::loadSingleImage(uint8_t* rgbaPixels, int width, int height, const std::wstring& name) {
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 250, L"GLESDrawer: Loading single image: " << name);
    // With null pixels nothing is uploaded or registered, so the name stays unknown to findImage.
    if (rgbaPixels == nullptr) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 252,
                  L"GLESDrawer: Could not load image " << name << L" No data passed in!");
        return;
    }
    core.registerSingleImage(name, width, height, uploadTexture(rgbaPixels, width, height));
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 269, L"GLESDrawer: Single image " << name << L" loaded.");
}

void GLESDrawer::loadTextureAtlas(uint8_t* rgbaPixels, int width, int height, const TextureAtlas& atlas) {
    loadAtlasPicture(rgbaPixels, width, height, atlas, GLDrawingCore::Pixels::Rgba);
}

void GLESDrawer::loadAtlasPicture(uint8_t* pixels, int width, int height, const TextureAtlas& atlas,
                                  GLDrawingCore::Pixels layout) {
    // The atlas takes its name from its first image; an atlas with no images logs an empty name.
    const std::wstring atlasName = atlas.numImages > 0 ? atlas.images[0].atlasName : std::wstring();
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 274, L"GLESDrawer: Loading texture atlas: " << atlasName);
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 275, L"GLESDrawer: Atlas num images: " << atlas.numImages);
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 276, L"GLESDrawer: Atlas dimensions: " << width << L"x" << height);
    if (pixels == nullptr) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 278,
                  L"GLESDrawer: Could not load image << " << atlasName << L" No data passed in!");
        return;
    }
    // The atlas's entries are registered only after the upload succeeds in returning a texture.
    core.registerAtlas(atlas, width, height, uploadTexture(pixels, width, height, layout));
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 315, L"GLESDrawer: TextureAtlas image " << atlasName << L" loaded.");
}

void GLESDrawer::releaseImage(const std::wstring& name) {
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 319, L"GLESDrawer: Releasing image " << name);
    // An unknown name returns before the flush, so collected quads stay pending.
    if (core.findImage(name) == nullptr) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 322, L"GLESDrawer: Could not find image " << name << L" to release.");
        return;
    }
    // Quads already collected may still draw from the texture.
    flush();
    // The core returns the released texture, and the text cache drops any cached text quads that
    // drew from it.
    textCache.forgetTexture(core.releaseImage(name));
    boundTexture = 0;
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 346, L"GLESDrawer: Image " << name << L" released.");
}

// Compiles both stages, binds the fixed attribute locations and links. Any failure deletes the
// program and leaves the name unregistered; success replaces any older program of the same name.
void GLESDrawer::loadShader(const std::wstring& vertexSource, const std::wstring& fragmentSource,
                            const std::wstring& name) {
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 351, L"GLESDrawer: Loading shader " << name);
    // canSupport(Shaders) is true with OpenGL 2.0, as reported by GLEW.
    if (!canSupport(Shaders)) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 353,
                  L"GLESDrawer: System does not support shaders. Shader " << name << L" not loaded.");
        return;
    }
    // The method switches the current program for a moment below, so quads already collected are
    // sent first with the program they were meant for.
    flush();
    const std::string vertexText = toUtf8(vertexSource);
    const std::string fragmentText = toUtf8(fragmentSource);
    const char* vertexPointer = vertexText.c_str();
    const char* fragmentPointer = fragmentText.c_str();
    GLuint vertexShader = glCreateShader(GL_VERTEX_SHADER);
    GLuint fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(vertexShader, 1, &vertexPointer, nullptr);
    glShaderSource(fragmentShader, 1, &fragmentPointer, nullptr);
    glCompileShader(vertexShader);
    glCompileShader(fragmentShader);
    // A single status variable serves all three checks; each query overwrites it before it is
    // read.
    GLint status = GL_FALSE;
    bool usable = true;
    glGetShaderiv(vertexShader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE) {
        usable = false;
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 371,
                  L"GLESDrawer: loadShader(); Could not compile Vertex shader " << name);
    }
    glGetShaderiv(fragmentShader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE) {
        usable = false;
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 376,
                  L"GLESDrawer: loadShader(); Could not compile Fragment shader " << name);
    }
    GLuint program = glCreateProgram();
    if (program == 0) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 381, L"GLESDrawer: Could not create shader program for shader " << name);
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        return;
    }
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    // These bindings only take effect at link time, so they must come before glLinkProgram. Fixed
    // locations let every program read the one batch vertex layout.
    glBindAttribLocation(program, GLESAttribute::position, "avlVertexPosition");
    glBindAttribLocation(program, GLESAttribute::baseTexCoords, "avlBaseTexCoords");
    glBindAttribLocation(program, GLESAttribute::vertexColour, "avlVertexColour");
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == GL_FALSE) {
        usable = false;
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 394, L"GLESDrawer: loadShader(); Could not link shader " << name);
    }

    // Info logs need the OpenGL 2.0 queries.
    if (std::atof(toUtf8(glText(GL_VERSION)).c_str()) >= 2.0) {
        // The reported length counts the terminating NUL and `written` does not. A log "error",
        // for instance, has a length of 6 and 5 written; the resize trims the extra byte.
        auto logInfo = [](GLuint object, bool isProgram) {
            GLint length = 0;
            if (isProgram) {
                glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
            } else {
                glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
            }
            DEBUG_LOG(L"drawing/GLESDrawer.cpp", 406, L"infologLength = " << length);
            if (length > 0) {
                std::string text(static_cast<size_t>(length), '\0');
                GLsizei written = 0;
                if (isProgram) {
                    glGetProgramInfoLog(object, length, &written, text.data());
                } else {
                    glGetShaderInfoLog(object, length, &written, text.data());
                }
                text.resize(static_cast<size_t>(written));
                std::wstring wide;
                UTF8File::charToWstring(text, wide);
                DEBUG_LOG(L"drawing/GLESDrawer.cpp", 418, wide);
            }
        };
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 421, L"Vertex shader infolog for " << name);
        logInfo(vertexShader, false);
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 423, L"Fragment shader infolog for " << name);
        logInfo(fragmentShader, false);
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 425, L"Shader program infolog for " << name);
        logInfo(program, true);
    }
    // The program keeps the compiled code; the shader objects go with it.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    if (!usable) {
        // A program that did not build draws nothing: leave the name unregistered so callers see it.
        glDeleteProgram(program);
        return;
    }

    // An existing program under this name is deleted before the entry is reused.
    auto old = shaders.find(name);
    if (old != shaders.end() && old->second.program != 0) {
        glDeleteProgram(old->second.program);
    }
    Shader& shader = shaders[name];
    // Resetting clears old parameters and the cached uniform state. projectionVersion 0 never
    // equals the drawer's versions, which start at 1, and the -1 "last" values match no flag, so
    // the new program receives every uniform on its first draw.
    shader = Shader();
    shader.program = program;
    shader.projectionMatrix = glGetUniformLocation(program, "avlProjectionMatrix");
    shader.modelviewMatrix = glGetUniformLocation(program, "avlModelviewMatrix");
    shader.colour = glGetUniformLocation(program, "avlColour");
    shader.baseTexture = glGetUniformLocation(program, "avlBaseTexture");
    shader.textureExists = glGetUniformLocation(program, "avlTextureExists");
    shader.useVertexColour = glGetUniformLocation(program, "avlUseVertexColour");
    // Samplers read texture units 0 and 1 for the program's whole life.
    glUseProgram(program);
    glUniform1i(shader.baseTexture, 0);
    glUniform1i(glGetUniformLocation(program, "avlSecondTexture"), 1);
    // Switching back to activeProgram keeps OpenGL's current program matching the drawer's record.
    glUseProgram(activeProgram);
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 454, L"GLESDrawer: Shader " << name << L" loaded.");
}

void GLESDrawer::addShaderParameter(const std::wstring& parameterName) {
    // The parameter belongs to the selected program, or to the default one when none is named.
    // With no program its location is -1, which OpenGL's glUniform calls ignore.
    Shader& shader = shaders[currentShaderName.empty() ? std::wstring(defaultShaderName) : currentShaderName];
    shader.parameters[parameterName] =
        shader.program != 0 ? glGetUniformLocation(shader.program, toUtf8(parameterName).c_str()) : -1;
}

void GLESDrawer::releaseShader(const std::wstring& name) {
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 464, L"GLESDrawer: Releasing shader " << name);
    auto found = shaders.find(name);
    if (found == shaders.end()) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 467, L"GLESDrawer: Could not find shader " << name << L" to release.");
        return;
    }
    flush();
    // This must be decided before erase, because erasing destroys the Shader that currentShader
    // may point to.
    const bool wasCurrent = currentShader == &found->second;
    if (found->second.program != 0) {
        glDeleteProgram(found->second.program);
    }
    shaders.erase(found);
    if (wasCurrent) {
        // Drawing goes on with the default program (or nothing, when that was the one released).
        currentShader = nullptr;
        // useShader's map lookup inserts an empty default entry when that one was released; its
        // program 0 makes canDraw false.
        useShader(L"");
    }
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 480, L"GLESDrawer: Shader " << name << L" released.");
}

void GLESDrawer::loadFont(const std::wstring& fileName, float size, const std::wstring& fontName) {
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 484, L"GLESDrawer: Loading font face " << fileName << L" to " << fontName);
    std::wstring path;
    switch (core.loadFont(
        [this](uint8_t* coverage, int side, const FontAtlas& atlas) {
            loadAtlasPicture(coverage, side, side, atlas, GLDrawingCore::Pixels::Coverage);
        },
        fileName, size, fontName, path)) {
    case GLDrawingCore::FontLoad::NoFile:
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 487, L"GLESDrawer: Font file " << fileName << L" doesn't exist.");
        return;
    // Nothing is uploaded again in this case; the log matches a fresh load.
    case GLDrawingCore::FontLoad::AlreadyLoaded:
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 491, L"GLESDrawer: Font " << fontName << L" loaded.");
        return;
    case GLDrawingCore::FontLoad::Failed:
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 493, L"GLESDrawer: Could not load font file: " << path);
        return;
    case GLDrawingCore::FontLoad::Loaded:
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 502, L"GLESDrawer: Font " << fontName << L" loaded.");
        return;
    }
}

void GLESDrawer::releaseFont(const std::wstring& fontName) {
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 506, L"GLESDrawer: Releasing font " << fontName);
    if (!core.releaseFont(fontName)) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 508, L"GLESDrawer: Could not find font " << fontName << L" to release.");
        return;
    }
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 511, L"GLESDrawer: Font " << fontName << L" released.");
}

void GLESDrawer::setFontAtlasCreator(FontAtlas::Creator* creator) {
    // A null creator restores the Freetype creator.
    core.fontAtlasCreator = creator ? creator : &FreetypeFontAtlas::creator;
}

// Returns font.glyphs.end() when the glyph cannot be rendered, so callers must check the result
// before using it.
GlyphMap::iterator GLESDrawer::glyphFor(wchar_t character, FontEntry& font, const std::wstring& fontName) {
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 515,
              L"GLESDrawer: Loading missing glyph " << character << L" to font " << fontName);
    const MissingGlyph glyph = GLDrawingCore::renderMissingGlyph(character, font);
    // Both a glyph entry and its pixels are needed; without either, nothing is flushed or
    // uploaded.
    if (glyph.entry == nullptr || !glyph.pixels) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 522,
                  L"GLESDrawer: Could not load missing glyph: " << character << L" for font: " << fontName);
        return font.glyphs.end();
    }
    // The new glyph's texture changes under quads that may be waiting.
    flush();
    if (glyph.newTexture) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 529, L"GLESDrawer: Need new atlas to accommodate missing glyph.");
    } else {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 535, L"GLESDrawer: Inserting glyph into existing atlas.");
    }
    auto added = core.addGlyph(character, font, glyph);
    // Adding the glyph writes into a texture, or makes a new one, so the bound-texture cache is no
    // longer reliable.
    boundTexture = 0;
    if (glyph.newTexture) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 533, L"GLESDrawer: New atlas initialised.");
    } else {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 543, L"GLESDrawer: Glyph inserted into existing atlas.");
    }
    return added;
}

void GLESDrawer::beginFrame() {
    // Flushing first draws the previous frame's last quads before the clear, keeping the drawing
    // order.
    flush();
    // Nothing tests depth: clearing the depth buffer would only cost a pass over memory.
    glClear(GL_COLOR_BUFFER_BIT);
    // Transforms from the previous frame do not carry over.
    modelview = GLESAffine();
}

void GLESDrawer::endFrame() {
    flush();
    // The next frame rebinds its first texture, since nothing is assumed bound between frames.
    boundTexture = 0;
    textCache.age();
}

void GLESDrawer::windowResized(int width, int height) {
    // Zero or negative sizes, as a minimised window may report, are ignored, so the viewport stays
    // as it was.
    if (width <= 0 || height <= 0) return;
    flush();
    // The game laid itself out for the drawing area: it keeps it, with bars where the window's shape differs.
    const drawing::Fit fit = drawing::fitDrawingArea(width, height, static_cast<int>(drawingArea[0]),
                                                     static_cast<int>(drawingArea[1]), Drawer::KeepRatio);
    windowSize[0] = static_cast<float>(width);
    windowSize[1] = static_cast<float>(height);
    viewport[0] = fit.viewport.x;
    viewport[1] = fit.viewport.y;
    viewport[2] = fit.viewport.width;
    viewport[3] = fit.viewport.height;
    glViewport(static_cast<GLint>(viewport[0]), static_cast<GLint>(viewport[1]), static_cast<GLsizei>(viewport[2]),
               static_cast<GLsizei>(viewport[3]));
    DEBUG_LOG(L"drawing/GLESDrawer.cpp", 540,
              L"GLESDrawer: Window resized to " << width << L"x" << height << L"; viewport " << viewport[0] << L","
                                                << viewport[1] << L" " << viewport[2] << L"x" << viewport[3]);
}

void GLESDrawer::captureScreen(std::vector<uint8_t>& out) {
    flush();
    // glFinish waits until every sent draw has completed before the pixels are read.
    glFinish();
    const int width = static_cast<int>(windowSize[0]);
    const int height = static_cast<int>(windowSize[1]);
    // The buffer holds the whole window at three bytes per pixel; a 1280x720 window gives
    // 2,764,800 bytes. OpenGL writes the rows bottom row first.
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
    // Rows of three-byte pixels are packed tightly: the buffer has no room for row padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, out.data());
}

void GLESDrawer::useShader(const std::wstring& name) {
    // Collected quads belong to the previous program, so they go out first.
    flush();
    currentShaderName = name;
    // The lookup inserts an empty entry for an unknown name, giving program 0, which canDraw
    // reports as unable to draw. currentShaderName keeps the name as given, so an empty name still
    // counts as the default.
    currentShader = &shaders[name.empty() ? std::wstring(defaultShaderName) : name];
    activeProgram = currentShader->program;
    glUseProgram(activeProgram);
}

void GLESDrawer::setShaderParameter(const std::wstring& parameterName, float value) {
    if (currentShader == nullptr) {
        return;
    }
    // Only parameters registered with addShaderParameter on the current program are set; others
    // are ignored without a flush.
    auto found = currentShader->parameters.find(parameterName);
    if (found != currentShader->parameters.end()) {
        // Pending quads must be drawn with the old value before the uniform changes.
        flush();
        glUniform1f(found->second, value);
    }
}

void GLESDrawer::setBlendMode(int mode) {
    flush();
    // Mode 0 is ordinary alpha blending and mode 1 is additive; both multiply the source by its
    // alpha.
    if (mode == 0 || mode == 1) {
        glBlendFunc(GL_SRC_ALPHA, mode == 0 ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
        glBlendEquation(GL_FUNC_ADD);
        return;
    }
    auto found = customBlendModes.find(mode);
    // An unknown mode leaves the blend state as it was; the batch has already been flushed.
    if (found == customBlendModes.end()) {
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 601, L"GLESDrawer: Could not find custom blend mode: " << mode);
        return;
    }
    found->second->apply();
}

void GLESDrawer::addCustomBlendMode(int id, CustomBlendMode* mode) {
    // emplace keeps the first mode for a repeated id. The drawer stores the pointer and its
    // destructor does not delete it.
    customBlendModes.emplace(id, mode);
}

bool GLESDrawer::canSupport(Feature feature) {
    // Each query asks GLEW again and logs the answer.
    switch (feature) {
    case Shaders: {
        const bool answer = hasOpenGL2();
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 917, L"GLESDrawer: canSupport(Shaders): " << answer);
        return answer;
    }
    case FrameBuffer: {
        const bool answer = hasOpenGL2();
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 922, L"GLESDrawer: canSupport(FrameBuffer): " << answer);
        return answer;
    }
    case VertexArrayObjects: {
        const bool answer = hasVertexArrayObjects();
        DEBUG_LOG(L"drawing/GLESDrawer.cpp", 927, L"GLESDrawer: canSupport(VertexArrayObjects): " << answer);
        return answer;
    }
    }
    // Reached only for a value outside the listed features.
    return false;
}
