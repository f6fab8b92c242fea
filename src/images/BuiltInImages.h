#pragma once

// The PNG pictures built into the program. The art tool renders them from the SVG
// sources in assets/art at build time; each array holds one whole PNG file.

// The two atlas pictures (their tables: src/atlases).
extern const unsigned char mainAtlasPng[];
extern const int mainAtlasPngSize;
extern const unsigned char optionsAtlasPng[];
extern const int optionsAtlasPngSize;

// The 8 × 8 soft band each renderer registers as "-default-line-": columns run across
// the band, rows along it.
extern const unsigned char immediateLinePng[]; // GLImmediateDrawer
extern const int immediateLinePngSize;
extern const unsigned char shaderLinePng[]; // GLESDrawer
extern const int shaderLinePngSize;

// The mouse cursor's three 64 × 64 looks; hotspots (7, 8) for the arrow, (14, 8) for the hands.
extern const unsigned char cursorPng[]; // "guiDefaultCursor"
extern const int cursorPngSize;
extern const unsigned char cursorHandPng[]; // "guiDefaultCursorHand"
extern const int cursorHandPngSize;
extern const unsigned char cursorHandClosedPng[]; // "guiDefaultCursorHandClosed"
extern const int cursorHandClosedPngSize;

// The single images of the effects (src/effects).
extern const unsigned char radialSpokesPng[]; // 512 × 512
extern const int radialSpokesPngSize;
extern const unsigned char shockwavePng[]; // 128 × 128
extern const int shockwavePngSize;
extern const unsigned char tankTrailPng[]; // 64 × 8
extern const int tankTrailPngSize;

// The window's icon, 64 × 64.
extern const unsigned char windowIconPng[];
extern const int windowIconPngSize;
