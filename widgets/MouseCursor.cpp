#include "widgets/MouseCursor.h"

#include "SDL2.0Backend/SDL2.0ImageLoader.h"
#include "drawing/Drawer.h"
#include "widgets/CursorPictures.h"

namespace {
// Hotspots: the arrow's tip and the hand's fingertip, in pixels from the picture's top-left.
const TwoFloats kArrowHotspot{7, 8};
const TwoFloats kHandHotspot{14, 8};
} // namespace

MouseCursor& MouseCursor::instance() {
    static MouseCursor cursor;
    return cursor;
}

void MouseCursor::loadImages(Drawer& drawer) {
    struct Picture {
        const wchar_t* name;
        const unsigned char* data;
        int size;
    };
    const Picture pictures[] = {{arrowImage, cursorPng, cursorPngSize},
                                {handImage, cursorHandPng, cursorHandPngSize},
                                {closedHandImage, cursorHandClosedPng, cursorHandClosedPngSize}};
    for (const Picture& picture : pictures) {
        ImageData image = SDL2_0ImageLoader().loadImageFromMemory(picture.data, picture.size);
        // The drawer takes the pixels; a failed decode hands it null, which it logs and skips.
        drawer.loadSingleImage(image.pixels, image.width, image.height, picture.name);
    }
    imagesLoaded = true;
}

void MouseCursor::draw(Drawer& drawer) {
    if (!imagesLoaded) loadImages(drawer);
    const wchar_t* image = arrowImage;
    TwoFloats hotspot = kArrowHotspot;
    if (hand) {
        image = grabbing ? closedHandImage : handImage;
        hotspot = kHandHotspot;
    }
    drawer.drawImage(image, {cursorX - hotspot.x, cursorY - hotspot.y}, {1, 1}, {1, 1, 1}, 1.0f);
}
