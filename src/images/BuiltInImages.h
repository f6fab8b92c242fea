#pragma once

// The PNG pictures built into the program. The art tool renders them from the SVG
// sources in assets/art at build time; each array holds one whole PNG file.

// The two atlas pictures (their tables: src/atlases).
extern const unsigned char mainAtlasPng[];
extern const int mainAtlasPngSize;
extern const unsigned char optionsAtlasPng[];
extern const int optionsAtlasPngSize;

// The single images the effects draw (their records beside this file).
extern const unsigned char radialSpokesPng[]; // 512 × 512
extern const int radialSpokesPngSize;
extern const unsigned char shockwavePng[]; // 128 × 128
extern const int shockwavePngSize;
extern const unsigned char tankTrailPng[]; // 64 × 8
extern const int tankTrailPngSize;

// The window's icon, 64 × 64.
extern const unsigned char windowIconPng[];
extern const int windowIconPngSize;
