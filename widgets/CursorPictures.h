#pragma once

// The mouse cursor's three 64 × 64 looks; hotspots (7, 8) for the arrow, (14, 8) for the hands.
// The art tool renders them from assets/art at build time; each array holds one whole PNG file.

extern const unsigned char cursorPng[]; // "guiDefaultCursor"
extern const int cursorPngSize;
extern const unsigned char cursorHandPng[]; // "guiDefaultCursorHand"
extern const int cursorHandPngSize;
extern const unsigned char cursorHandClosedPng[]; // "guiDefaultCursorHandClosed"
extern const int cursorHandClosedPngSize;
