#include "widgets/MouseCursor.h"

#include "drawing/Drawer.h"

namespace {
// Hotspots: the arrow's tip and the hand's fingertip, in pixels from the picture's top-left.
const TwoFloats kArrowHotspot{7, 8};
const TwoFloats kHandHotspot{14, 8};
} // namespace

MouseCursor& MouseCursor::instance() {
    static MouseCursor cursor;
    return cursor;
}

void MouseCursor::setPictures(const std::array<ImageData, 3>& pictures) {
    // Pictures set again before a draw took the last ones replace them.
    for (ImageData& old : pending) delete[] old.pixels;
    pending = pictures;
    picturesPending = true;
}

void MouseCursor::loadImages(Drawer& drawer) {
    for (size_t look = 0; look < pending.size(); ++look) {
        // The drawer takes the pixels; a failed decode hands it null, which it logs and skips.
        drawer.loadSingleImage(pending[look].pixels, pending[look].width, pending[look].height, kImageNames[look]);
        pending[look] = ImageData{};
    }
    picturesPending = false;
}

void MouseCursor::draw(Drawer& drawer) {
    if (picturesPending) loadImages(drawer);
    Look look = Arrow;
    TwoFloats hotspot = kArrowHotspot;
    if (hand) {
        look = grabbing ? ClosedHand : Hand;
        hotspot = kHandHotspot;
    }
    drawer.drawImage(kImageNames[static_cast<size_t>(look)], {cursorX - hotspot.x, cursorY - hotspot.y}, {1, 1},
                     {1, 1, 1}, 1.0f);
}
