/*
 * Builds the two GL drawers, each handed its line picture decoded from bytes in memory; a failed
 * decode hands the drawer an empty picture.
 */
#include "SDL2.0Backend/SDL2.0Renderers.h"

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/GLESDrawer.h"
#include "drawing/GLImmediateDrawer.h"
#include "drawing/LinePictures.h"

std::shared_ptr<GLImmediateDrawer> makeSDL2_0ImmediateDrawer() {
    return std::make_shared<GLImmediateDrawer>(
        SDL2_0ImageLoader().loadImageFromMemory(immediateLinePng, immediateLinePngSize));
}

std::shared_ptr<GLESDrawer> makeSDL2_0ShaderDrawer() {
    return std::make_shared<GLESDrawer>(SDL2_0ImageLoader().loadImageFromMemory(shaderLinePng, shaderLinePngSize));
}
