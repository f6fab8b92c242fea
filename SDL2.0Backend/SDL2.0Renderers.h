#pragma once

#include <memory>

class GLESDrawer;
class GLImmediateDrawer;

// The two renderers take their "-default-line-" picture decoded; these make each one with its own
// built-in line picture (drawing/LinePictures.h) decoded by the SDL image loader.

/// The fixed-function renderer, ready for initialise.
std::shared_ptr<GLImmediateDrawer> makeSDL2_0ImmediateDrawer();
/// The shader renderer, ready for initialise (ask GLESDrawer::isSupported first).
std::shared_ptr<GLESDrawer> makeSDL2_0ShaderDrawer();
