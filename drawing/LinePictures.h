#pragma once

// The 8 × 8 soft band each renderer registers as "-default-line-": columns run across
// the band, rows along it. The art tool renders them from assets/art at build time;
// each array holds one whole PNG file.

extern const unsigned char immediateLinePng[]; // GLImmediateDrawer
extern const int immediateLinePngSize;
extern const unsigned char shaderLinePng[]; // GLESDrawer
extern const int shaderLinePngSize;
